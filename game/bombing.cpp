// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/bitmaps.h"
#include "game/game.h"
#include "runtime/conversions.h"

namespace {

constexpr double DamageStep = 0.1;
// A jolt throws the boss -500..+499 twips sideways, kept within these.
constexpr int JoltRange = 1000;
constexpr int JoltOffset = 500;
constexpr Single JoltMinLeft = playfield::BossMinLeft;
constexpr Single JoltMaxLeft = 6000;

// The damage at which the boss's pictures change, as Singles, and below
// which each one is loaded.
constexpr Single SecondPictureFrom = 1.99f;
constexpr Single SecondPictureBelow = 3;
constexpr Single ThirdPictureFrom = 2.99f;
constexpr Single ThirdPictureBelow = 4;
constexpr Single ExplodedAbove = BossExplodedAbove;

} // namespace

// Every drag-over event is a hit, with no test first: dragging over an
// explosion still on the playfield blows it up again.
void Game::picBad_DragOver(Integer Index)
{
    s.intBadType[Index] = kind::Free;
    s.picBad[Index].Picture = rt.pictures.LoadPicture(bitmap::Explode);
    s.timExplode.Enabled = true;
}

void Game::picBoss_DragOver(Integer Index)
{
    Single& damage = s.sngBossHealth[Index];
    Box& box = s.picBoss[Index];
    damage = static_cast<Single>(damage + DamageStep);

    const double r = rt.random.Rnd();
    box.Left = static_cast<Single>(Int(r * JoltRange) + box.Left - JoltOffset);
    if (box.Left < JoltMinLeft)
        box.Left = JoltMinLeft;
    if (box.Left > JoltMaxLeft)
        box.Left = JoltMaxLeft;

    // Separate tests in this order: when two hold, the later picture stays.
    if (damage > SecondPictureFrom && damage < SecondPictureBelow)
        box.Picture = rt.pictures.LoadPicture(bitmap::Boss2);
    if (damage > ThirdPictureFrom && damage < ThirdPictureBelow)
        box.Picture = rt.pictures.LoadPicture(bitmap::Boss3);
    if (damage > ExplodedAbove)
        box.Picture = rt.pictures.LoadPicture(bitmap::Explode);
    if (damage > ExplodedAbove)
        s.timExplode.Enabled = true;
}
