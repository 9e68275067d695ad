// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "handler_checks.h"

#include <cmath>
#include <string>

#include "game/bitmaps.h"
#include "game/game.h"
#include "soak_failure.h"
#include "state_invariants.h"

namespace {

// Compares the game state after a handler with the Snapshot taken before it, and reports a
// difference through SOAK_EXPECT. The caller takes the snapshot right before the handler and calls
// the matching check right after, since anything run in between would count as the handler's
// doing. The checks cover what must stay the same as well as what must change, and the two small
// helpers here name a slot in a message and compare positions without looking at size or picture.
std::string at(const char* what, int i) { return std::string(what) + "(" + std::to_string(i) + ")"; }

bool samePlace(const Box& a, const Box& b) { return a.Left == b.Left && a.Top == b.Top; }

} // namespace

void expectLevelApplied(const Snapshot& before, const GameState& after, int level)
{
    SOAK_EXPECT(after.intLevel == level && after.intTime == levelTicks(level),
        "the level select gave " + std::to_string(after.intLevel.value()) + "/" + std::to_string(after.intTime.value())
            + " for level " + std::to_string(level));
    SOAK_EXPECT(after.timGame.Enabled && !after.timCheat.Enabled && after.mnuPauseCaption == "&Pause"
            && after.picBombDragMode == dragmode::Automatic,
        "the level select did not leave the game running");
    SOAK_EXPECT(
        after.intFlap == 0, "the level select left the wobble phase at " + std::to_string(after.intFlap.value()));
    for (int i = 0; i < 11; ++i)
        SOAK_EXPECT(after.intBadType[i] == 0 && after.picBad[i].Left == 8000,
            at("picBad", i) + " is not free and parked after the level select");
    // For a boss level of 30 the wave is 3: slots 0 to 2 must hold new bosses and slots 3 to 9
    // must match the snapshot. On any other level the wave is 0, so all ten slots are compared.
    const int wave = isBossLevel(level) ? level / 10 : 0;
    for (int b = 0; b < 10; ++b) {
        const Box& box = after.picBoss[b];
        if (b < wave) {
            SOAK_EXPECT(after.sngBossHealth[b] == 1 && box.Top == 1500 && box.Left >= 3000 && box.Left <= 5499
                    && box.Picture.file == bitmap::Boss1,
                at("boss", b) + " of the selected wave is not new");
            continue;
        }
        // Bosses from before stay as they were.
        SOAK_EXPECT(after.sngBossHealth[b] == before.damage[static_cast<std::size_t>(b)]
                && samePlace(box, before.boss[static_cast<std::size_t>(b)]),
            at("boss", b) + " changed in the level select, which leaves old bosses alone");
    }
}

void expectSwept(const Snapshot& before, const GameState& after)
{
    SOAK_EXPECT(!after.timExplode.Enabled, "the sweep left its timer on");
    bool bossLeft = false;
    for (int i = 0; i < 11; ++i) {
        const std::size_t u = static_cast<std::size_t>(i);
        // The snapshot sorts each slot into one of three cases: a kind other than 0 is alive, a
        // free slot left of 7800 is still showing its explosion, and a free slot further right is
        // already parked. Only the exploding one may move, and only sideways, so its Top must
        // survive.
        if (before.kind[u] != 0)
            SOAK_EXPECT(after.intBadType[i] == before.kind[u] && samePlace(after.picBad[i], before.bad[u]),
                at("picBad", i) + ", alive, was touched by the sweep");
        else if (before.bad[u].Left < 7800)
            SOAK_EXPECT(after.picBad[i].Left == 8000 && after.picBad[i].Top == before.bad[u].Top
                    && after.picBad[i].Picture.file == bitmap::Explode,
                at("picBad", i) + ", exploding, was not parked");
        else
            SOAK_EXPECT(
                samePlace(after.picBad[i], before.bad[u]), at("picBad", i) + ", parked, was moved by the sweep");
    }
    for (int b = 0; b < 10; ++b) {
        const std::size_t u = static_cast<std::size_t>(b);
        const Single d = before.damage[u];
        // A new boss starts at 1 and each hit adds 0.1, so 29 hits give about 3.9 and the 30th
        // about 4. The limit of 3.99 lies between the two, clear of Single rounding.
        if (d > 3.99f) {
            SOAK_EXPECT(after.sngBossHealth[b] == 0 && after.picBoss[b].Left == 8000,
                at("boss", b) + ", exploded, is still there");
        } else {
            SOAK_EXPECT(after.sngBossHealth[b] == d, at("boss", b) + " lost its damage in the sweep");
            // A slot at 0 holds no boss, so its position is not checked.
            if (d > 0)
                SOAK_EXPECT(
                    samePlace(after.picBoss[b], before.boss[u]), at("boss", b) + ", alive, was moved by the sweep");
        }
        bossLeft = bossLeft || after.sngBossHealth[b] > 0;
    }
    // On a boss level with no damage value above 0 left, the time must become 1; otherwise the
    // sweep must leave it alone.
    const int expectedTime = isBossLevel(before.level) && !bossLeft ? 1 : before.time;
    SOAK_EXPECT(after.intTime == expectedTime && after.intLevel == before.level,
        "the sweep left " + std::to_string(after.intLevel.value()) + "/" + std::to_string(after.intTime.value())
            + " after " + std::to_string(before.level) + "/" + std::to_string(before.time));
}

void expectEnemyHit(const Snapshot& before, const GameState& after, int i)
{
    const Box& box = after.picBad[i];
    SOAK_EXPECT(after.intBadType[i] == 0 && box.Picture.file == bitmap::Explode && after.timExplode.Enabled,
        at("picBad", i) + " was hit but does not explode");
    SOAK_EXPECT(samePlace(box, before.bad[static_cast<std::size_t>(i)]), at("picBad", i) + " moved when it was hit");
}

void expectBossHit(const Snapshot& before, const GameState& after, int b)
{
    const std::size_t u = static_cast<std::size_t>(b);
    const Single d = after.sngBossHealth[b];
    // The sum is made in double and then rounded to Single. The comparison is exact, so adding in
    // Single here could differ in the last bit and fail.
    SOAK_EXPECT(d == static_cast<Single>(static_cast<double>(before.damage[u]) + 0.1),
        at("boss", b) + " went from damage " + std::to_string(before.damage[u]) + " to " + std::to_string(d));
    const Single was = before.boss[u].Left;
    const Single is = after.picBoss[b].Left;
    // The two limits are accepted on their own for a box that started outside them: from 7000, a
    // jolt of -200 gives 6800, which is held to 6000, a change of -1000.
    const bool jolted = is - was >= -500 && is - was <= 499;
    SOAK_EXPECT(is >= 1420 && is <= 6000 && (jolted || is == 1420 || is == 6000),
        at("boss", b) + " was jolted from " + std::to_string(was) + " to " + std::to_string(is));
    SOAK_EXPECT(after.picBoss[b].Top == before.boss[u].Top, at("boss", b) + " was jolted up or down");
    // A hit from 3.9 to 4 must start the sweep timer, one from 3.8 to 3.9 must leave it as it was.
    SOAK_EXPECT(
        after.timExplode.Enabled == (before.explodeOn || d > 3.99f), "the sweep timer does not follow the boss hit");
}

void expectPauseToggled(bool wasRunning, const GameState& after)
{
    SOAK_EXPECT(after.timGame.Enabled != wasRunning && after.mnuPauseCaption == (wasRunning ? "Un&Pause" : "&Pause"),
        "Pause did not toggle the game");
}
