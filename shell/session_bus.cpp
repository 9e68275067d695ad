// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/session_bus.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A path as a D-Bus address writes it: bytes other than these as %XX.
std::string addressValue(const std::string& path)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string value;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
            || std::string_view("-_/.\\*").find(c) != std::string_view::npos)
            value += c;
        else
            value += {'%', Hex[byte >> 4], Hex[byte & 15]};
    }
    return value;
}

// Only the player's own: a folder another user owns (a runtime folder left
// over from an earlier login, say) may hold a bus that answers as that user,
// or never answers. The checks libdbus makes of the bus it finds itself.
bool ownedByThePlayer(const std::string& path, mode_t type)
{
    struct stat info{};
    return ::lstat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == type && info.st_uid == ::geteuid();
}

// A place where no bus can be, so that D-Bus's library connects to none and
// starts none.
constexpr const char* NoBus = "unix:path=/dev/null";

} // namespace

void withoutBusOfItsOwn()
{
    const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (named && *named)
        return;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string folder
        = runtime && *runtime == '/' ? std::string(runtime) : "/run/user/" + std::to_string(::geteuid());
    const std::string bus = folder + "/bus";
    setenv("DBUS_SESSION_BUS_ADDRESS",
        ownedByThePlayer(folder, S_IFDIR) && ownedByThePlayer(bus, S_IFSOCK)
            ? ("unix:path=" + addressValue(bus)).c_str()
            : NoBus,
        1);
}
