// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

#include "game/game_state.h"

// A live enemy of a kind in an enemy slot at a Left, and at a Top when one is
// given (else the box keeps its Top).
void place(GameState& s, int slot, int kindCode, Single left, std::optional<Single> top = std::nullopt);
