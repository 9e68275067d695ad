// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "game/game_state.h"
#include "runtime/text_file.h"

// The high-score table's file: five lines, one record each, entry 0 first,
// each `"name",level,time` ended by CR LF.

// The longest name, in UTF-16 units, that the name dialog takes; the reader
// accepts every record that holds a name up to this length.
inline constexpr int LongestScoreName = 32767;

// Reads the table from the file strFile names. Never fails: an entry whose
// record cannot be read keeps the values it had. Counts with intCount and
// leaves it at 5.
void ReadScoreTable(GameState& s, TextFiles& files);
// The same read, of lines the file gave.
void readScoreLines(GameState& s, const TextFiles::Lines& lines);

// The file's text for the table, counting with intPos (left at 5).
std::string scoreText(GameState& s);
// Writes the table to the file in one step, counting with intPos (left at 5);
// where another game has saved the file since this one read it, rebase
// makes what is written. false when the file could not be written; it then
// keeps its old content.
[[nodiscard]] bool WriteScoreTable(GameState& s, TextFiles& files, const TextFiles::Rebase& rebase);

// Erase: five empty entries, counted with intCount (left at 5) and written to
// the file.
void EraseScoreTable(GameState& s, TextFiles& files);
