// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPalette>

// The game's own light colours, the same under every desktop theme: black
// text, white windows, light-grey menus, buttons and disabled boxes, white
// text boxes, and a blue selection and focus mark, each text at 4.5:1 or
// more. A dark desktop theme would otherwise give light text to windows
// whose backgrounds the game keeps white and light grey, which no player
// could read.

// Every colour of every group set, so that nothing a platform theme, a style
// or a colour scheme offers fills a gap.
QPalette formPalette();

// The palette of the game's windows: white behind everything.
QPalette formWindowPalette();

// Makes the game's colours the application's, for every kind of control,
// whatever colours a platform theme gave labels, buttons, text boxes, the
// menu bar and menus. Called once, after the application is made and before
// the first window.
void useFormPalette();
