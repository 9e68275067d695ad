// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/slots.h"

#include "game/enemy_kinds.h"

// Decides which enemy slots can take a newcomer.
bool isFreeAndParked(const GameState& s, Integer slot)
{
    return s.picBad[slot].Left > playfield::OffScreenLeft && s.intBadType[slot] == kind::Free;
}

// Level 3 gives (3 - 1) * 2 = 4, level 6 gives 10.
Integer lastSpawnSlot(Integer level) { return level > 6 ? Integer(playfield::LastEnemySlot) : (level - 1) * 2; }
