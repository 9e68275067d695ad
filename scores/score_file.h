#pragma once

#include <string>

#include "game/game_state.h"
#include "runtime/text_file.h"

// The high-score table's file: five lines, one record each, entry 0 first,
// each `"name",level,time` ended by CR LF.

// Reads the table from the file strFile names. Never fails: an entry whose
// record cannot be read keeps the values it had. Counts with intCount and
// leaves it at 5.
void ReadScoreTable(GameState& s, TextFiles& files);

// The file's content for the table as it stands.
std::string scoreFileText(const GameState& s);

// Writes the table to the file in one step, counting with intPos (left at 5).
// false when the file could not be written; it then keeps its old content.
bool WriteScoreTable(GameState& s, TextFiles& files);

// Erase: five empty entries, written to the file.
void EraseScoreTable(GameState& s, TextFiles& files);
