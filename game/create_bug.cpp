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
    const int k = intBugType.value();
    if (k == kind::Boss)
        s.sngBossHealth[intBugNumber] = 1;
    else
        s.intBadType[intBugNumber] = intBugType;

    const double draw = rt.random.Rnd();
    if (k == kind::Boss)
        s.picBoss[intBugNumber].Left = static_cast<Single>(Int(draw * StartSpread) + BossStartLeft);
    else
        s.picBad[intBugNumber].Left = static_cast<Single>(Int(draw * StartSpread) + EnemyStartLeft);

    const EnemyKind* facts = enemyKind(k);
    if (!facts)
        return;
    Box& box = k == kind::Boss ? s.picBoss[intBugNumber] : s.picBad[intBugNumber];
    switch (facts->dropper) {
    case EnemyKind::Dropper::None: box.Top = facts->top; break;
    case EnemyKind::Dropper::Cloud:
        box.Top = facts->top;
        box.Left = s.picBad[s.intCount].Left;
        break;
    case EnemyKind::Dropper::Boss:
        box.Top = s.picBoss[s.intCount].Top;
        box.Left = s.picBoss[s.intCount].Left;
        break;
    }
    box.Picture = rt.pictures.LoadPicture(facts->picture);
}
