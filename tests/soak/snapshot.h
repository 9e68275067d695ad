// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string>

#include "game/game_state.h"

// The part of the state a handler's checks compare before and after: level,
// time, slots, boxes, captions and switches, but not the score table, whose
// names can be long.
struct Snapshot {
    int level = 0;
    int time = 0;
    std::array<int, 11> kind{};
    std::array<Box, 11> bad{};
    std::array<Single, 11> damage{};
    std::array<Box, 10> boss{};
    std::string fraCaption;
    bool explodeOn = false;

    static Snapshot of(const GameState& s);
};

// A number as the game shows it, worked out here: a blank before a number
// that is not negative.
std::string shown(int n);
