// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/enemy_kinds.h"
#include "game/game.h"
#include "runtime/conversions.h"

namespace {

// Bugs, flies and clouds start somewhere in 5000..7499, mostly beyond the
// frame's right edge; bosses in 3000..5499.
constexpr int StartSpread = 2500;
constexpr int EnemyStartLeft = 5000;
constexpr int BossStartLeft = 3000;

} // namespace

// Does not check that the slot is free: its callers do. Every call takes
// exactly one draw, even for the kinds that then take their dropper's place.
void Game::CreateBug(Integer intBugType, Integer intBugNumber)
{
    const EnemyKind* facts = enemyKind(intBugType.value());
    const bool boss = facts && facts->place == EnemyKind::Place::BossBox;
    if (boss)
        s.sngBossHealth[intBugNumber] = 1;
    else
        s.intBadType[intBugNumber] = intBugType;

    const double draw = rt.random.Rnd();
    if (boss)
        s.picBoss[intBugNumber].Left = static_cast<Single>(Int(draw * StartSpread) + BossStartLeft);
    else
        s.picBad[intBugNumber].Left = static_cast<Single>(Int(draw * StartSpread) + EnemyStartLeft);

    if (!facts)
        return;
    Box& box = boss ? s.picBoss[intBugNumber] : s.picBad[intBugNumber];
    // A drop starts at its dropper: under a cloud at its own Top, at a boss
    // at the boss's top-left corner.
    const EnemyKind* dropper = enemyKind(facts->droppedBy);
    if (dropper && dropper->place == EnemyKind::Place::BossBox) {
        box.Top = s.picBoss[s.intCount].Top;
        box.Left = s.picBoss[s.intCount].Left;
    } else {
        box.Top = facts->top;
        if (dropper)
            box.Left = s.picBad[s.intCount].Left;
    }
    box.Picture = rt.pictures.LoadPicture(facts->picture);
}
