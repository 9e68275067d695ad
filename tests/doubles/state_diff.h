// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "game/game_state.h"

// Where a state, or a part of one, differs from the one expected: each field
// that differs, named from `name` as the code names it, with both values,
// "s.picBad[2].Left 3000, expected 2990; s.intCount 11, expected 5". Empty
// when they are equal. Every field of GameState is compared.
std::string differences(const GameState& actual, const GameState& expected, const std::string& name);
std::string differences(const Box& actual, const Box& expected, const std::string& name);
std::string differences(const EnemyBoxes& actual, const EnemyBoxes& expected, const std::string& name);
std::string differences(
    const CheckedArray<Integer, 11>& actual, const CheckedArray<Integer, 11>& expected, const std::string& name);
