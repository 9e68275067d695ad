// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/window_platform.h"

#include <cstdlib>
#include <string_view>

#ifdef SKITTERFALL_WAYLAND_CLIENT
#include <chrono>
#include <poll.h>

#include <wayland-client.h>
#endif

namespace {

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

bool isWaylandSession()
{
    const char* type = std::getenv("XDG_SESSION_TYPE");
    return isSet("WAYLAND_DISPLAY") || (type && std::string_view(type) == "wayland");
}

#ifdef SKITTERFALL_WAYLAND_CLIENT

// A compositor answers one round trip within milliseconds; one that does
// not answer in this time must not hold up the start.
constexpr std::chrono::milliseconds AnswerWithin{1000};

// The global through which a compositor offers to draw its clients' title
// bars (the xdg-decoration protocol).
constexpr std::string_view DecorationManager = "zxdg_decoration_manager_v1";

struct Registry {
    bool decorates = false;
    bool complete = false;
};

void onGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    if (interface == DecorationManager)
        static_cast<Registry*>(data)->decorates = true;
}

void onGlobalRemove(void*, wl_registry*, uint32_t) { }

void onDone(void* data, wl_callback*, uint32_t) { static_cast<Registry*>(data)->complete = true; }

const wl_registry_listener RegistryListener = {onGlobal, onGlobalRemove};
const wl_callback_listener DoneListener = {onDone};

// Reads the events that come within the time left; false when none came in
// time or the connection broke.
bool readEvents(wl_display* display, std::chrono::steady_clock::time_point deadline)
{
    while (wl_display_prepare_read(display) != 0)
        if (wl_display_dispatch_pending(display) < 0)
            return false;
    wl_display_flush(display);
    const auto left
        = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd answer{wl_display_get_fd(display), POLLIN, 0};
    if (left.count() <= 0 || poll(&answer, 1, static_cast<int>(left.count())) <= 0) {
        wl_display_cancel_read(display);
        return false;
    }
    return wl_display_read_events(display) == 0 && wl_display_dispatch_pending(display) >= 0;
}

// Whether the compositor has said it decorates windows: its globals, read
// in one round trip. A compositor that cannot be reached, or does not
// answer in time, has not.
bool compositorDecorates()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    Registry registry;
    wl_registry* globals = wl_display_get_registry(display);
    wl_registry_add_listener(globals, &RegistryListener, &registry);
    // The compositor answers the sync after it has sent every global.
    wl_callback* done = wl_display_sync(display);
    wl_callback_add_listener(done, &DoneListener, &registry);
    const auto deadline = std::chrono::steady_clock::now() + AnswerWithin;
    while (!registry.complete && readEvents(display, deadline)) { }
    wl_callback_destroy(done);
    wl_registry_destroy(globals);
    wl_display_disconnect(display);
    return registry.complete && registry.decorates;
}

#else

// Built without libwayland-client, the game cannot ask, and leaves the
// choice to Qt.
bool compositorDecorates() { return true; }

#endif

} // namespace

void chooseWindowPlatform()
{
    if (isSet("QT_QPA_PLATFORM") || !isWaylandSession() || !isSet("DISPLAY"))
        return;
    if (!compositorDecorates())
        setenv("QT_QPA_PLATFORM", "xcb", 1);
}
