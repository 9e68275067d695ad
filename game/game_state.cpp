// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/game_state.h"

namespace {

// Where the boss boxes stand in the window's design, before the first reset
// parks them.
constexpr int BossDesign[playfield::BossSlots][2] = {
    {5640, 240},
    {5280, 360},
    {4920, 240},
    {4560, 360},
    {4200, 240},
    {3840, 360},
    {3480, 240},
    {3120, 360},
    {2400, 360},
    {2760, 240},
};

} // namespace

GameState::GameState()
{
    for (int i = 0; i < playfield::EnemySlots; ++i) {
        picBad[i].Left = static_cast<Single>(5520 - 360 * i);
        picBad[i].Top = i % 2 == 0 ? 3120 : 3000;
    }
    for (int i = 0; i < playfield::BossSlots; ++i) {
        picBoss[i].Left = static_cast<Single>(BossDesign[i][0]);
        picBoss[i].Top = static_cast<Single>(BossDesign[i][1]);
    }
}
