// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/box_layout.h"

#include <algorithm>

#include "runtime/twips.h"

namespace {

PixelRect boxPixels(const Box& box, int widthTwips, int heightTwips)
{
    // Position and size are converted separately, so a box keeps one pixel size wherever it
    // stands.
    return {px(box.Left), px(box.Top), px(static_cast<Single>(widthTwips)), px(static_cast<Single>(heightTwips))};
}

} // namespace

PixelRect PixelRect::within(const PixelRect& other) const
{
    const int l = std::max(left, other.left);
    const int t = std::max(top, other.top);
    const int r = std::min(left + width, other.left + other.width);
    const int b = std::min(top + height, other.top + other.height);
    // Rectangles that don't meet give a negative size, which empty() counts as empty: spans 0 to
    // 10 and 30 to 40 give left 30, width -20.
    return {l, t, r - l, b - t};
}

PixelRect framePixels() { return {0, 0, px(playfield::FrameWidth), px(playfield::FrameHeight)}; }

PixelRect enemyPixels(const Box& box) { return boxPixels(box, playfield::EnemyWidth, playfield::EnemyHeight); }

PixelRect bossPixels(const Box& box) { return boxPixels(box, playfield::BossSize, playfield::BossSize); }

PixelRect pixelsOf(const GameState& s, BoxRef box)
{
    return box.boss ? bossPixels(s.picBoss[box.index]) : enemyPixels(s.picBad[box.index]);
}

std::optional<BoxRef> boxAt(const EnemyBoxes& picBad, const BossBoxes& picBoss, int x, int y)
{
    // Boxes can stand beyond the frame's edge and a drag can leave the frame, so without this test
    // a hidden box could be hit.
    if (!framePixels().contains(x, y))
        return std::nullopt;
    // Counting down makes the first match the front one: where bosses 0 and 2 overlap, 2 is
    // returned.
    for (int i = playfield::BossSlots - 1; i >= 0; --i)
        if (bossPixels(picBoss[i]).contains(x, y))
            return BoxRef{true, i};
    // The slot's kind isn't consulted, so an exploding enemy is still found until the clean-up
    // parks it.
    for (int i = playfield::EnemySlots - 1; i >= 0; --i)
        if (enemyPixels(picBad[i]).contains(x, y))
            return BoxRef{false, i};
    return std::nullopt;
}
