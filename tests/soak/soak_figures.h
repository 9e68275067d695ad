// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>

// What a soak went through, to print at its end.
struct SoakFigures {
    long long ticks = 0;
    long long enemyHits = 0;
    long long bossHits = 0;
    long long sweeps = 0;
    long long wavesCleared = 0;
    long long losses = 0;
    long long namesTyped = 0;
    long long nameDialogsClosed = 0;
    long long erases = 0;
    long long pauses = 0;
    long long levelSelects = 0;
    long long refusedTexts = 0;
    long long selectsClosed = 0;
    long long ticksInsideOtherWindows = 0;
    long long sweepsInsideTicks = 0;
    int highestLevel = 1;
    // Level selects that applied each level -9..99.
    std::array<long long, 109> selected{};
    // Ticks at levels up to 0, 1..9, the boss waves, the others of 11..99,
    // and 100 on.
    std::array<long long, 5> ticksAt{};
    long long simulatedMs = 0;
};
