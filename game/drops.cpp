// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/game.h"
#include "game/slots.h"
#include "runtime/conversions.h"

namespace {

constexpr int CloudDropChance = 9;
constexpr int BombDropChance = 3;

} // namespace

// One of the dropper's kinds into slot intPos. A choice among several kinds
// takes a draw and is kept in intNewType; a single kind takes neither.
void Game::drop(int dropper)
{
    const std::span<const int> kinds = droppedKinds(dropper);
    if (kinds.size() == 1) {
        CreateBug(kinds.front(), s.intPos);
        return;
    }
    s.intNewType = drawKind(kinds);
    CreateBug(s.intNewType, s.intPos);
}

// Runs after every move of the cloud in slot intCount, over the slots the
// level spawns into.
void Game::Cloud()
{
    const Integer last = lastSpawnSlot(s.intLevel);
    for (s.intPos = 0; s.intPos <= last; s.intPos += 1) {
        rollChance();
        if (isFreeAndParked(s, s.intPos) && s.intChance < CloudDropChance)
            drop(kind::Cloud);
    }
}

// Runs after every move of the boss in boss slot intCount, over every enemy
// slot whatever the level.
void Game::Boss()
{
    for (s.intPos = 0; s.intPos <= playfield::LastEnemySlot; s.intPos += 1) {
        rollChance();
        if (isFreeAndParked(s, s.intPos) && s.intChance < BombDropChance)
            drop(kind::Boss);
    }
}
