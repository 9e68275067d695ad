// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

// Picks the window system the game draws on, before Qt starts. A Wayland
// compositor that does not decorate windows (GNOME's, Weston) leaves the
// title bar to Qt, whose own bar ignores the fixed size and the close box
// alone, cuts titles, and cannot place dialogs over the game. So when the
// player has not named a platform (QT_QPA_PLATFORM), the session is Wayland,
// its compositor offers no server-side decorations and an X display is there
// (XWayland), the game starts on X11; otherwise Qt's own choice stands.
void chooseWindowPlatform();
