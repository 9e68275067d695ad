// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <cstddef>
#include <span>

#include "game/enemy_kinds.h"
#include "game/game.h"
#include "game/slots.h"
#include "runtime/conversions.h"

namespace {

// A free, parked slot fills on a roll below this: one tick in four.
constexpr int SpawnChance = 25;

} // namespace

// The damage is a Single but the sum is a Double. After 5 hits the damage is
// a little over 1.5, so the code rounds up to 7; a Single sum would be the
// tie 6.5 exactly and round to the even 6.
Integer bossMoveCode(Single damage) { return CInt(static_cast<double>(damage) + (kind::Boss - 1)); }

void Game::rollChance() { s.intChance = CInt(Int(static_cast<double>(rt.random.Rnd()) * 100)); }

// Each of the kinds is equally likely: the choice is the draw's share of
// their count, rounded down.
Integer Game::drawKind(std::span<const int> kinds)
{
    const double choice = Int(static_cast<double>(rt.random.Rnd()) * static_cast<double>(kinds.size()));
    return kinds[static_cast<std::size_t>(choice)];
}

// Each If below is one statement of the tick, so after a loss a failing one
// is skipped and the next one runs.
void Game::schedule()
{
    const Integer L = s.intLevel;
    const int level = L.value();
    auto& run = tickErrors;

    if (level <= 0)
        return;

    // Level 1 has one kind to spawn, so it takes no kind draw, and looks at
    // slot 0 alone without counting.
    if (level == 1) {
        const int only = spawnedKinds(L).front();
        run.run([&] { rollChance(); });
        run.run([&] {
            if (isFreeAndParked(s, 0) && s.intChance < SpawnChance)
                CreateBug(only, 0);
        });
        run.run([&] {
            if (s.intBadType[0] == only)
                MoveBug(only, *enemyStep(only, L), 0);
        });
        return;
    }

    // Moves the enemy in slot intCount by its kind; each kind's test reads
    // the slot's kind afresh.
    auto moveEnemy = [&] {
        if (s.intBadType[s.intCount] > 0)
            for (int k : movedKinds())
                run.run([&] {
                    if (s.intBadType[s.intCount] == k)
                        if (const auto st = enemyStep(k, L))
                            MoveBug(k, *st, s.intCount);
                });
    };

    if (isBossLevel(L)) {
        // Nothing new enters a boss wave but what clouds and bosses drop.
        for (s.intCount = 0; s.intCount <= playfield::LastEnemySlot; s.intCount += 1) {
            moveEnemy();
            run.run([&] {
                if (s.sngBossHealth[s.intCount] > 0) {
                    const Integer code = bossMoveCode(s.sngBossHealth[s.intCount]);
                    if (isBossMoveCode(code.value()))
                        MoveBug(code, *enemyStep(kind::Boss, L), s.intCount);
                }
            });
        }
        return;
    }

    const Integer last = lastSpawnSlot(L);
    const std::span<const int> kinds = spawnedKinds(L);
    for (s.intCount = 0; s.intCount <= last; s.intCount += 1) {
        run.run([&] { rollChance(); });
        run.run([&] {
            if (isFreeAndParked(s, s.intCount) && s.intChance < SpawnChance) {
                run.run([&] { s.intNewType = drawKind(kinds); });
                run.run([&] { CreateBug(s.intNewType, s.intCount); });
            }
        });
        moveEnemy();
    }
}
