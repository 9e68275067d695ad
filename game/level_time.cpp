// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/game.h"

bool isBossLevel(Integer level)
{
    const int l = level.value();
    return l >= 10 && l <= 100 && l % 10 == 0;
}

Integer levelTime(Integer level)
{
    Integer time = level * 10 + 50;
    if (time > 150)
        time = 150;
    return time;
}
