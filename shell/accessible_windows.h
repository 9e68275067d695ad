// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

class FrmScores;

// What a screen reader finds in the game's windows beyond what Qt's own
// interfaces show of them: the picture boxes and the playfield as graphics,
// with the texts they paint as static text (the level, the time, the
// splash's "Click to start"), the main window's client area finding the
// bomb in front of the playfield, and each row of the score window as one
// line.
// Installed once, before the first window opens.
void installAccessibleWindows();

// Tells a screen reader, while one listens, that the score window's rows
// were filled.
void scoreRowsShown(FrmScores* window);
