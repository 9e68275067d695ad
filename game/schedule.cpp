// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/enemy_kinds.h"
#include "game/game.h"
#include "game/slots.h"
#include "runtime/conversions.h"

namespace {

// A free, parked slot fills on a roll below this: one tick in four.
constexpr int SpawnChance = 25;

constexpr int MovedKinds[] = {kind::Bug, kind::Fly, kind::Cloud, kind::DroppedBug, kind::DroppedFly, kind::BossBomb};

} // namespace

// The damage is a Single but the sum is a Double. After 5 hits the damage is
// a little over 1.5, so the code rounds up to 7; a Single sum would be the
// tie 6.5 exactly and round to the even 6.
Integer bossMoveCode(Single damage) { return CInt(static_cast<double>(damage) + 5); }

void Game::rollChance() { s.intChance = CInt(Int(static_cast<double>(rt.random.Rnd()) * 100)); }

// Each If below is one statement of the tick, so after a loss a failing one
// is skipped and the next one runs.
void Game::schedule()
{
    const Integer L = s.intLevel;
    const int level = L.value();
    auto& run = tickErrors;

    if (level <= 0)
        return;

    if (level == 1) {
        run.run([&] { rollChance(); });
        run.run([&] {
            if (isFreeAndParked(s, 0) && s.intChance < SpawnChance)
                CreateBug(kind::Bug, 0);
        });
        run.run([&] {
            if (s.intBadType[0] == kind::Bug)
                MoveBug(kind::Bug, *enemyStep(kind::Bug, L), 0);
        });
        return;
    }

    // Moves the enemy in slot intCount by its kind; each kind's test reads
    // the slot's kind afresh.
    auto moveEnemy = [&] {
        if (s.intBadType[s.intCount] > 0)
            for (int k : MovedKinds)
                run.run([&] {
                    if (s.intBadType[s.intCount] == k)
                        if (const auto st = enemyStep(k, L))
                            MoveBug(k, *st, s.intCount);
                });
    };

    if (isBossLevel(L)) {
        // Nothing new enters a boss wave but what clouds and bosses drop.
        for (s.intCount = 0; s.intCount <= 10; s.intCount += 1) {
            moveEnemy();
            run.run([&] {
                if (s.sngBossHealth[s.intCount] > 0) {
                    const Integer code = bossMoveCode(s.sngBossHealth[s.intCount]);
                    if (code == 6 || code == 7 || code == 8)
                        MoveBug(code, *enemyStep(kind::Boss, L), s.intCount);
                }
            });
        }
        return;
    }

    const Integer last = lastSpawnSlot(L);
    const int kinds = level <= 3 ? 2 : 3;
    for (s.intCount = 0; s.intCount <= last; s.intCount += 1) {
        run.run([&] { rollChance(); });
        run.run([&] {
            if (isFreeAndParked(s, s.intCount) && s.intChance < SpawnChance) {
                run.run([&] { s.intNewType = CInt(Int(static_cast<double>(rt.random.Rnd()) * kinds) + 1); });
                run.run([&] { CreateBug(s.intNewType, s.intCount); });
            }
        });
        moveEnemy();
    }
}
