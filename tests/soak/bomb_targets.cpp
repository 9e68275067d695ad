#include "bomb_targets.h"

#include <algorithm>
#include <cmath>

#include "game/playfield.h"

namespace {

struct PxRect {
    int left, top, right, bottom; // right and bottom exclusive

    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    PxRect clipped(const PxRect& o) const
    {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    bool empty() const { return left >= right || top >= bottom; }
};

constexpr PxRect Frame{
    0, 0, playfield::FrameWidth / playfield::TwipsPerPixel, playfield::FrameHeight / playfield::TwipsPerPixel};

int px(Single twips) { return static_cast<int>(std::floor(twips / playfield::TwipsPerPixel)); }

PxRect rectOf(const GameState& s, const Target& t)
{
    const Box& box = t.boss ? s.picBoss[t.index] : s.picBad[t.index];
    const int width = (t.boss ? playfield::BossSize : playfield::EnemyWidth) / playfield::TwipsPerPixel;
    const int height = (t.boss ? playfield::BossSize : playfield::EnemyHeight) / playfield::TwipsPerPixel;
    return {px(box.Left), px(box.Top), px(box.Left) + width, px(box.Top) + height};
}

} // namespace

std::vector<Target> visibleBoxes(const GameState& s)
{
    std::vector<Target> boxes;
    for (int i = 0; i < playfield::BossSlots; ++i)
        if (!rectOf(s, {true, i}).clipped(Frame).empty())
            boxes.push_back({true, i});
    for (int i = 0; i < playfield::EnemySlots; ++i)
        if (!rectOf(s, {false, i}).clipped(Frame).empty())
            boxes.push_back({false, i});
    return boxes;
}

std::optional<Target> boxUnderPointer(const GameState& s, const Target& t, std::mt19937_64& rng)
{
    const PxRect part = rectOf(s, t).clipped(Frame);
    if (part.empty())
        return std::nullopt;
    const int x = part.left + static_cast<int>(rng() % static_cast<unsigned>(part.right - part.left));
    const int y = part.top + static_cast<int>(rng() % static_cast<unsigned>(part.bottom - part.top));
    // Bosses are drawn over the enemies, later slots over earlier ones.
    for (int i = playfield::BossSlots - 1; i >= 0; --i)
        if (rectOf(s, {true, i}).contains(x, y))
            return Target{true, i};
    for (int i = playfield::EnemySlots - 1; i >= 0; --i)
        if (rectOf(s, {false, i}).contains(x, y))
            return Target{false, i};
    return std::nullopt;
}
