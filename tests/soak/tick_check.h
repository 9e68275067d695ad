// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "snapshot.h"

// What the windows saw during one game tick.
struct TickRecord {
    // Every message box, "title: prompt", in order.
    std::vector<std::string> boxes;
    // The enemies' Left when the congratulation closed: the loss test that
    // follows it sees these (an explosion sweep may run while it is open).
    std::optional<std::array<Single, 11>> leftAfterCongrats;
    // intLevel and intTime when the game-over box closed: the result the
    // high-score update enters.
    std::optional<std::pair<int, int>> lossResult;
    // The score window of the loss found the result saved.
    bool savedResultChecked = false;
    // Other handlers (explosion sweeps) ran while its boxes were open.
    bool nestedHandlers = false;
};

// The tick's effect, worked out from the state before it: the countdown and
// the captions, the level advance with its congratulation and bosses, the
// loss test and the restart, and which slots the level may touch. Throws
// SoakFailure on the first difference.
void expectTick(const Snapshot& before, const GameState& after, const TickRecord& record);
