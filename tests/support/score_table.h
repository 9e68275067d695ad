// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include "game/game_state.h"

// The high-score table as one line of text, for setting up a table and
// comparing it: "A 5/10, B 3/20, C 3/20, D 2/5, E 1/30", entries 0 to 4, each
// a name, a blank and level/time. An entry with no name is just "0/0".
void setScoreTable(GameState& s, const QString& table);
QString scoreTable(const GameState& s);
