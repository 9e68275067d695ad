// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/session_bus.h"

#include <cstdlib>
#include <string>
#include <string_view>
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

} // namespace

void withoutBusOfItsOwn()
{
    const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (named && *named)
        return;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string folder
        = runtime && *runtime == '/' ? std::string(runtime) : "/run/user/" + std::to_string(::geteuid());
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + addressValue(folder + "/bus")).c_str(), 1);
}
