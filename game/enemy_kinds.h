// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <span>

#include "runtime/integer.h"

class Game;

// The kind codes of the enemy slots (intBadType) and of the kinds CreateBug
// and MoveBug are given (intBugType). Each but Free has its row in the table
// of kinds (enemy_kinds.cpp).
namespace kind {
inline constexpr int Free = 0; // also an exploding enemy
inline constexpr int Bug = 1;
inline constexpr int Fly = 2;
inline constexpr int Cloud = 3;
inline constexpr int DroppedBug = 4;
inline constexpr int DroppedFly = 5;
inline constexpr int Boss = 6; // and 7, 8: a boss at more damage; never stored
inline constexpr int BossBomb = 9;
} // namespace kind

// The codes a boss moves by (bossMoveCode): all three move as kind::Boss.
[[nodiscard]] constexpr bool isBossMoveCode(int code) { return code >= kind::Boss && code <= kind::Boss + 2; }

// Everything that sets a kind of enemy apart, in one row: a new kind is a
// row of the table and its picture.
struct EnemyKind {
    int code;
    const char* picture;
    // The box it shows in, which gives its size: an enemy box
    // (EnemyWidth x EnemyHeight), whose slot holds the code, or a boss box
    // (BossSize square), whose slot holds the damage.
    enum class Place { EnemyBox, BossBox } place;
    // How MoveBug moves it by its step.
    enum class Motion {
        Walk, // left by the step
        Flap, // left by the step, wobbling up and down
        Fall, // down to the ground, then left along it
        Sink, // left while sinking to low flight
        Wander, // a step in one of four directions, drawn each move
    } motion;
    // Where it enters: at its Top, unless a boss drops it (then at the
    // boss's Top).
    Single top;
    // The first level whose spawn draw holds it; 0 for a kind that is never
    // spawned. The spawn draw's choices are the spawnable rows in table order,
    // so their first levels must not fall along the table.
    int spawnsFrom;
    // The kind that drops it after its move, at that enemy's Left; kind::Free
    // for none.
    int droppedBy;
    // What it drops after each move: its drop procedure, which draws among
    // the kinds it drops; nullptr for a kind that drops nothing.
    void (Game::*drops)();
    // Its step in twips at levels 1, 2, 3 and 4 to 6; 0 where it stands still.
    int earlySteps[4];
    // From level 7 on, level x perLevel + base, in 16-bit arithmetic; on boss
    // waves only if bossWavesOnly.
    int perLevel;
    int base;
    bool bossWavesOnly;
};

// The kind with this code, or nullptr for a code no enemy has (0 is a free
// slot; 7 and 8 are a worn boss, which is never created).
[[nodiscard]] const EnemyKind* enemyKind(int code);
// The kind that moves for a code MoveBug is given: a worn boss moves as the
// boss.
[[nodiscard]] const EnemyKind* movingKind(int code);

// How far an enemy of kind code moves in one tick at level L, or nullopt when
// the level does not move that kind. In 16-bit arithmetic, so a level too
// high for the formulas overflows here.
[[nodiscard]] std::optional<Integer> enemyStep(int code, Integer L);

// The kinds the schedule moves in an enemy slot, in the order it tries them:
// the enemy-box kinds in table order.
[[nodiscard]] std::span<const int> movedKinds();
// The kinds the spawn draw at level L chooses among, in order: the choice
// Int(Rnd x count) is the kind's place in this list.
[[nodiscard]] std::span<const int> spawnedKinds(Integer L);
// The kinds an enemy of kind dropper drops, in order, chosen as the spawn
// draw chooses; empty for a kind that drops nothing.
[[nodiscard]] std::span<const int> droppedKinds(int dropper);
