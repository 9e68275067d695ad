// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/game_state.h"

// A game in play in the middle of level 7: enemies, bosses and an explosion
// with its clean-up due, every box moved and showing a picture, and the
// counters, captions and score table away from what a new game has.
void midGame(GameState& s);
