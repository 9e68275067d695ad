// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/game_state.h"

// What must hold between any two handlers, whatever happened before: kinds
// and damage within their codes, free slots parked or exploding, pictures
// that match what each box holds, whole-number positions, the level time
// within the level's rule, and a pause state that agrees with itself.
// Throws SoakFailure naming the first that does not.
void expectConsistent(const GameState& s);

// The level time: level x 10 + 50, at most 150, worked out independently.
int levelTicks(int level);
