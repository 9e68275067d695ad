// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

#include "game/game_state.h"

// Where the playfield shows its boxes, in the frame's pixels, and which box a
// point of the frame lies on. The window paints and hit-tests with these, so
// whatever drives a drag without a window finds the boxes the same way.

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
    // The part that lies inside other; empty when none does.
    PixelRect within(const PixelRect& other) const;
    bool empty() const { return width <= 0 || height <= 0; }
};

// A box of the playfield: an enemy slot or a boss slot.
struct BoxRef {
    bool boss;
    int index;
    friend bool operator==(const BoxRef&, const BoxRef&) = default;
};

// The whole frame, which clips everything in it.
PixelRect framePixels();

PixelRect enemyPixels(const Box& box);
PixelRect bossPixels(const Box& box);
PixelRect pixelsOf(const GameState& s, BoxRef box);

// The box under a point of the frame, the one drawn in front where boxes
// overlap: bosses over enemies, later slots over earlier ones. Only what the
// frame shows can be found.
std::optional<BoxRef> boxAt(const EnemyBoxes& picBad, const BossBoxes& picBoss, int x, int y);
inline std::optional<BoxRef> boxAt(const GameState& s, int x, int y) { return boxAt(s.picBad, s.picBoss, x, y); }
