// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

#include "runtime/integer.h"

// What sets each kind of enemy apart: where CreateBug puts it, the picture
// it shows and how far the schedule moves it in one tick.
struct EnemyKind {
    int code;
    // Where it enters: a box of its own at its Top, or below the cloud or at
    // the boss that drops it.
    enum class Dropper { None, Cloud, Boss } dropper;
    Single top; // unless a boss drops it: then the boss's Top
    const char* picture;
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
const EnemyKind* enemyKind(int code);

// How far an enemy of kind code moves in one tick at level L, or nullopt when
// the level does not move that kind. In 16-bit arithmetic, so a level too
// high for the formulas overflows here.
std::optional<Integer> enemyStep(int code, Integer L);
