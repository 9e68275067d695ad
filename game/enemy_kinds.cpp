// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/enemy_kinds.h"

#include "game/bitmaps.h"
#include "game/game.h"
#include "game/playfield.h"

namespace {

using Dropper = EnemyKind::Dropper;

// A dropped bug or fly starts right under its cloud: the cloud's Top 400
// plus its box's height. A cloud's step, 100 - level, is level x -1 + 100.
constexpr EnemyKind Kinds[] = {
    // code            dropper         top   picture           1    2    3  4-6   perLevel base bossWavesOnly
    {kind::Bug, Dropper::None, 2550, bitmap::Bug, {200, 200, 250, 250}, 10, 200, false},
    {kind::Fly, Dropper::None, 2050, bitmap::Fly, {0, 250, 300, 300}, 12, 300, false},
    {kind::Cloud, Dropper::None, 400, bitmap::Cloud, {0, 0, 0, 100}, -1, 100, false},
    {kind::DroppedBug, Dropper::Cloud, 700, bitmap::Bug, {0, 0, 0, 300}, 15, 300, false},
    {kind::DroppedFly, Dropper::Cloud, 700, bitmap::Fly, {0, 0, 0, 350}, 17, 350, false},
    {kind::Boss, Dropper::None, 1500, bitmap::Boss1, {0, 0, 0, 0}, 10, 500, true},
    {kind::BossBomb, Dropper::Boss, 0, bitmap::BossBomb, {0, 0, 0, 0}, 15, 350, true},
};

// The last level whose steps are fixed rather than a formula of the level.
constexpr int LastEarlyLevel = 6;

} // namespace

const EnemyKind* enemyKind(int code)
{
    for (const EnemyKind& k : Kinds)
        if (k.code == code)
            return &k;
    return nullptr;
}

std::optional<Integer> enemyStep(int code, Integer L)
{
    const EnemyKind* k = enemyKind(code);
    const int level = L.value();
    if (!k || level < 1)
        return std::nullopt;
    if (level <= LastEarlyLevel) {
        const int early = k->earlySteps[level < 4 ? level - 1 : 3];
        return early ? std::optional<Integer>(Integer(early)) : std::nullopt;
    }
    if (k->bossWavesOnly && !isBossLevel(L))
        return std::nullopt;
    return L * k->perLevel + k->base;
}
