// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/game_state.h"
#include "game/services.h"

// After a lost game: enters the result intLevel/intTime when it ranks above
// the weakest entry (asking for a name), sorts the table, writes the file and
// shows the score window. Runs with errors ignored, as the game-over part of
// the tick does.
void HighScoreUpdate(GameState& s, Services& rt);
