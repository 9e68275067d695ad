// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// A Weston module that gives the headless compositor a seat with a keyboard.
// The headless back end has no input devices at all, and without a keyboard
// the compositor gives no window the focus, as every desktop's does, so no
// window would ever become active and no key would reach a dialog. With this
// seat the compositor's own shell hands the focus to each window it maps.
//   weston --backend=headless-backend.so --modules=/path/to/wayland_seat.so

#include <libweston/libweston.h>

// The seat calls a back end makes; libweston exports them without a header.
extern "C" {
void weston_seat_init(weston_seat* seat, weston_compositor* compositor, const char* name);
int weston_seat_init_keyboard(weston_seat* seat, xkb_keymap* keymap);
WL_EXPORT int wet_module_init(weston_compositor* compositor, int* argc, char* argv[]);
}

namespace {

// The compositor keeps it until it exits.
weston_seat seat;

} // namespace

WL_EXPORT int wet_module_init(weston_compositor* compositor, int*, char*[])
{
    weston_seat_init(&seat, compositor, "default");
    // No keymap of its own: the compositor's default one.
    return weston_seat_init_keyboard(&seat, nullptr);
}
