// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

class QStyle;

// Marks the control with the keyboard focus with a solid line in the
// selection's colour, the default button among them, wherever the focus came
// from: the desktop's style draws a button's focus so faintly, and a default
// button's not at all, that Tab to it changes nothing a player sees. The rest
// of the style is the desktop's own.

// Makes look (the desktop's style when null), with the game's focus marks,
// the application's style. Called once, before the game sets its colours.
void useFocusMarks(QStyle* look = nullptr);
