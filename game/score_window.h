// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/game_forms.h"
#include "game/game_state.h"
#include "runtime/text_file.h"

// The score window's handlers. Load reads the table from the file and gives
// its rows, numbers as Str writes them; an entry that cannot be read shows
// what the table holds.
ScoreRows frmScores_Load(GameState& s, TextFiles& files);
// Erase clears the table and writes it, then loads the window again.
ScoreRows frmScores_cmdErase_Click(GameState& s, TextFiles& files);

// Both, as the score window is opened with them: from the menu and after a
// lost game.
ScoreWindowHandlers scoreWindow(GameState& s, TextFiles& files);
