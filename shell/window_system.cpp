// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/window_system.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace {

// The status of an error that ends the game, as the error box's.
constexpr int failed = 1;

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Wayland's default socket, which a client finds without WAYLAND_DISPLAY.
bool hasWaylandSocket()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime != '/')
        return false;
    struct stat info{};
    return ::stat((std::string(runtime) + "/wayland-0").c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// Whether a platform, with any options after its colon, can start.
bool canStart(std::string_view platform)
{
    platform = platform.substr(0, platform.find(':'));
    if (platform == "xcb")
        return isSet("DISPLAY");
    if (platform.starts_with("wayland"))
        return isSet("WAYLAND_DISPLAY") || hasWaylandSocket();
    return true;
}

} // namespace

std::optional<int> refuseWithoutWindowSystem(std::ostream& err)
{
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    std::string_view platforms = chosen != nullptr && *chosen != '\0' ? chosen : "wayland;xcb";
    // A list separated by semicolons: the first that starts is taken.
    while (true) {
        const std::size_t end = platforms.find(';');
        if (canStart(platforms.substr(0, end)))
            return std::nullopt;
        if (end == std::string_view::npos)
            break;
        platforms.remove_prefix(end + 1);
    }
    err << "skitterfall: cannot start: no display to show the game on ("
        << (chosen != nullptr && *chosen != '\0' ? "none for QT_QPA_PLATFORM=" + std::string(chosen)
                                                 : std::string("DISPLAY and WAYLAND_DISPLAY are not set"))
        << ")\n";
    return failed;
}
