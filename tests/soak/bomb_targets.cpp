// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "bomb_targets.h"

// Lists the boxes a simulated drag can go for, bosses first, and picks a pixel on one. Both
// functions clip to the frame, so pointOn gives nullopt for a listed box that has since moved out
// of view.
std::vector<Target> visibleBoxes(const GameState& s)
{
    std::vector<Target> boxes;
    for (int i = 0; i < playfield::BossSlots; ++i)
        if (!bossPixels(s.picBoss[i]).within(framePixels()).empty())
            boxes.push_back({true, i});
    for (int i = 0; i < playfield::EnemySlots; ++i)
        if (!enemyPixels(s.picBad[i]).within(framePixels()).empty())
            boxes.push_back({false, i});
    return boxes;
}

std::optional<PixelPoint> pointOn(const GameState& s, const Target& t, std::mt19937_64& rng)
{
    const PixelRect part = pixelsOf(s, t).within(framePixels());
    if (part.empty())
        return std::nullopt;
    // A left of 10 and a width of 5 give 10 to 14. An empty part must have returned already, as
    // the modulo would divide by zero.
    const int x = part.left + static_cast<int>(rng() % static_cast<unsigned>(part.width));
    const int y = part.top + static_cast<int>(rng() % static_cast<unsigned>(part.height));
    return PixelPoint{x, y};
}
