#include <optional>

#include "game/game.h"
#include "game/slots.h"
#include "runtime/conversions.h"

namespace {

// A free, parked slot fills on a roll below this: one tick in four.
constexpr int SpawnChance = 25;

// How far an enemy of kind k moves in one tick at level L, or nullopt when
// the level does not move that kind. In 16-bit arithmetic, so a level too
// high for the formulas overflows here.
std::optional<Integer> step(int k, Integer L)
{
    const int level = L.value();
    if (level == 2) {
        if (k == kind::Bug) return Integer(200);
        if (k == kind::Fly) return Integer(250);
        return std::nullopt;
    }
    if (level <= 6) {
        switch (k) {
        case kind::Bug: return Integer(250);
        case kind::Fly: return Integer(300);
        }
        if (level == 3)
            return std::nullopt;
        switch (k) {
        case kind::Cloud: return Integer(100);
        case kind::DroppedBug: return Integer(300);
        case kind::DroppedFly: return Integer(350);
        }
        return std::nullopt;
    }
    switch (k) {
    case kind::Bug: return L * 10 + 200;
    case kind::Fly: return L * 12 + 300;
    case kind::Cloud: return Integer(100) - L;
    case kind::DroppedBug: return L * 15 + 300;
    case kind::DroppedFly: return L * 17 + 350;
    case kind::BossBomb:
        if (isBossLevel(L))
            return L * 15 + 350;
    }
    return std::nullopt;
}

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
                MoveBug(kind::Bug, 200, 0);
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
                        if (const auto st = step(k, L))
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
                        MoveBug(code, L * 10 + 500, s.intCount);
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
