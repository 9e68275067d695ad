// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/game.h"
#include "runtime/conversions.h"

namespace {

constexpr int BossLevelEvery = 10;
constexpr int LastBossLevel = 100;

} // namespace

bool isBossLevel(Integer level)
{
    const int l = level.value();
    return l >= BossLevelEvery && l <= LastBossLevel && l % BossLevelEvery == 0;
}

// Gives a boss slot number counted from 0: level 10 yields 0 and level 100 yields 9, the last
// slot.
Integer lastWaveBoss(Integer level) { return CInt(level.value() / static_cast<double>(BossLevelEvery) - 1); }

Integer levelTime(Integer level)
{
    // Level 1 gets 60 ticks; the cap is met exactly at level 10.
    Integer time = level * 10 + 50;
    if (time > 150)
        time = 150;
    return time;
}
