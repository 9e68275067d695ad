// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <ostream>

// Whether Qt will find a window system to draw on, asked before QApplication
// is made: without one Qt aborts, and a game started where there is no
// display should end with a word and a status instead of a core file. The
// platforms QT_QPA_PLATFORM names (or X11 and Wayland, as Qt chooses by
// default) are tried as Qt would: X11 needs DISPLAY, Wayland WAYLAND_DISPLAY
// or its default socket; any other platform is left to Qt. Returns the exit
// status, with one line said on err, when there is none.
[[nodiscard]] std::optional<int> refuseWithoutWindowSystem(std::ostream& err);
