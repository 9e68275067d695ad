// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "state_invariants.h"

#include <cmath>
#include <string>

#include "game/bitmaps.h"
#include "game/enemy_kinds.h"
#include "soak_failure.h"

namespace {

std::string slot(const char* what, int i) { return std::string(what) + "(" + std::to_string(i) + ")"; }

bool whole(Single x) { return std::isfinite(x) && std::floor(x) == x; }

// The picture of a kind that an enemy slot can hold; nullptr for a code that
// is no such kind.
const char* pictureOfKind(int k)
{
    const EnemyKind* facts = enemyKind(k);
    return facts && facts->place == EnemyKind::Place::EnemyBox ? facts->picture : nullptr;
}

// The picture a boss shows follows from its damage alone: only hits change
// either, and a hit loads the picture of the damage it leaves.
const char* pictureOfDamage(Single d)
{
    if (d > 3.99f)
        return bitmap::Explode;
    if (d > 2.99f)
        return bitmap::Boss3;
    if (d > 1.99f)
        return bitmap::Boss2;
    return bitmap::Boss1;
}

void expectEnemy(const GameState& s, int i)
{
    const Box& box = s.picBad[i];
    const int k = s.intBadType[i].value();
    SOAK_EXPECT(whole(box.Left) && whole(box.Top),
        slot("picBad", i) + " is not at whole twips: " + std::to_string(box.Left) + ", " + std::to_string(box.Top));
    if (k == 0) {
        SOAK_EXPECT(box.Left > 7800 || (box.Picture.file == bitmap::Explode && box.Picture.data),
            slot("picBad", i) + " is free at Left " + std::to_string(box.Left) + " showing \"" + box.Picture.file
                + "\": neither parked nor exploding");
        return;
    }
    const char* picture = pictureOfKind(k);
    SOAK_EXPECT(picture != nullptr, slot("intBadType", i) + " = " + std::to_string(k) + ", no kind of enemy");
    SOAK_EXPECT(box.Picture.file == picture && box.Picture.data,
        slot("picBad", i) + " of kind " + std::to_string(k) + " shows \"" + box.Picture.file + "\"");
    // Bugs walk on the ground and clouds along the top; drops only fall.
    if (k == kind::Bug)
        SOAK_EXPECT(box.Top == 2550, slot("bug", i) + " left the ground: Top " + std::to_string(box.Top));
    if (k == kind::Cloud)
        SOAK_EXPECT(box.Top == 400, slot("cloud", i) + " left its height: Top " + std::to_string(box.Top));
    if (k == kind::DroppedBug)
        SOAK_EXPECT(box.Top >= 700 && box.Top <= 2550, slot("dropped bug", i) + " at Top " + std::to_string(box.Top));
    if (k == kind::DroppedFly)
        SOAK_EXPECT(box.Top >= 700 && box.Top <= 2200, slot("dropped fly", i) + " at Top " + std::to_string(box.Top));
}

void expectBoss(const GameState& s, int i)
{
    const Box& box = s.picBoss[i];
    const Single d = s.sngBossHealth[i];
    SOAK_EXPECT(whole(box.Left) && whole(box.Top), slot("picBoss", i) + " is not at whole twips");
    SOAK_EXPECT(std::isfinite(d) && (d == 0 || d >= 1),
        slot("sngBossHealth", i) + " = " + std::to_string(d) + ": neither no boss nor a boss");
    if (d == 0) {
        SOAK_EXPECT(
            box.Left == 8000, slot("picBoss", i) + " without a boss is not parked: Left " + std::to_string(box.Left));
        return;
    }
    SOAK_EXPECT(box.Picture.file == pictureOfDamage(d) && box.Picture.data,
        slot("picBoss", i) + " with damage " + std::to_string(d) + " shows \"" + box.Picture.file + "\"");
    // A boss wanders inside 1420..5500 x 300..1900, tested before a step of
    // at most 1499 (level 100), and a jolt keeps it within 1420..6000.
    SOAK_EXPECT(box.Left >= 1421 - 1499 && box.Left <= 5499 + 1499 && box.Top >= 301 - 1499 && box.Top <= 1899 + 1499,
        slot("picBoss", i) + " wandered off to " + std::to_string(box.Left) + ", " + std::to_string(box.Top));
}

} // namespace

int levelTicks(int level) { return std::min(level * 10 + 50, 150); }

void expectConsistent(const GameState& s)
{
    for (int i = 0; i < 11; ++i)
        expectEnemy(s, i);
    for (int i = 0; i < 10; ++i)
        expectBoss(s, i);
    SOAK_EXPECT(s.sngBossHealth[10] == 0,
        "sngBossHealth(10), which belongs to no boss, is " + std::to_string(s.sngBossHealth[10]));

    const int level = s.intLevel.value();
    const int time = s.intTime.value();
    const int full = levelTicks(level);
    // A level starts with its full time and counts down to 1; at 0 the tick
    // moves on. Levels below -4 have no time to count, so they keep the full
    // (not positive) time for the one tick they last.
    SOAK_EXPECT(time == full || (time >= 1 && time <= full),
        "level " + std::to_string(level) + " has " + std::to_string(time) + " ticks left, its time is "
            + std::to_string(full));
    SOAK_EXPECT(level >= -9, "level " + std::to_string(level) + " is below any the level select gives");

    SOAK_EXPECT(s.intFlap.value() >= 0 && s.intFlap.value() <= 9, "intFlap = " + std::to_string(s.intFlap.value()));
    SOAK_EXPECT(
        s.intChance.value() >= 0 && s.intChance.value() <= 99, "intChance = " + std::to_string(s.intChance.value()));
    SOAK_EXPECT(
        s.intCount.value() >= 0 && s.intCount.value() <= 11, "intCount = " + std::to_string(s.intCount.value()));

    if (s.mnuPauseCaption == "Un&Pause")
        SOAK_EXPECT(
            !s.timGame.Enabled && s.picBombDragMode == dragmode::Manual, "paused, yet the game runs or the bomb drags");
    else
        SOAK_EXPECT(s.mnuPauseCaption == "&Pause" && s.picBombDragMode == dragmode::Automatic,
            "the Pause item reads \"" + s.mnuPauseCaption + "\" with drag mode " + std::to_string(s.picBombDragMode));
    SOAK_EXPECT(s.timGame.Interval == 300 && s.timExplode.Interval == 1500 && s.timCheat.Interval == 1,
        "a timer's interval changed");
}
