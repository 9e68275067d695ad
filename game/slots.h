// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/game_state.h"

// A slot a new enemy can enter, by spawn or by drop: empty and parked off
// the right edge. An explosion still on the playfield is not free yet.
bool isFreeAndParked(const GameState& s, Integer slot);

// The highest enemy slot a level spawns into and its clouds drop into: two
// more for each level, all eleven from level 6 on. Below level 1 there are
// none (the bound is below 0).
Integer lastSpawnSlot(Integer level);
