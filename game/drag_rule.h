// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "game/box_layout.h"
#include "runtime/twips.h"

// A point of the frame, in its pixels.
struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The drag of the bomb, whatever drives it: the mouse, the arrow keys or a
// simulated player. A press on the bomb starts a drag while the bomb's drag
// mode is automatic; an outline of the bomb follows the pointer, and every
// time the pointer enters a box, moves over it or leaves it, that box's
// drag-over handler runs once. The bomb itself never moves. A release ends
// the drag and does nothing more, and so does a modal box, which takes the
// input. Points are in the frame's pixels; they may lie outside the frame.
class DragRule {
public:
    // A step of the arrow keys, across and down: no wider than the narrowest
    // box and no taller than the lowest, so that a row of steps cannot pass
    // over a box without landing on it.
    static constexpr int StepX = std::min(playfield::EnemyWidth, playfield::BossSize) / TwipsPerPixel;
    static constexpr int StepY = std::min(playfield::EnemyHeight, playfield::BossSize) / TwipsPerPixel;

    // Whether the state lets the bomb be dragged: its drag mode is automatic.
    static bool mayDrag(const GameState& s);

    // A press on the bomb with the pointer at `pointer`: starts a drag, from
    // no box, when the state lets the bomb be dragged. Returns whether it did.
    [[nodiscard]] bool press(const GameState& s, PixelPoint pointer);
    // The pointer moved to `pointer`. Returns the boxes whose drag-over
    // handlers this runs, in order: the box the pointer left, unless it has
    // left the frame, then the one it is over. None when no drag is under
    // way. Boxes are found as boxAt does.
    [[nodiscard]] std::vector<BoxRef> moveTo(PixelPoint pointer, const EnemyBoxes& picBad, const BossBoxes& picBoss);
    [[nodiscard]] std::vector<BoxRef> moveTo(PixelPoint pointer, const GameState& s)
    {
        return moveTo(pointer, s.picBad, s.picBoss);
    }
    // The arrow keys: the pointer moves dx steps across and dy steps down,
    // kept inside the frame, where every box is. A step that cannot move it
    // runs nothing, as a mouse that stays still does.
    [[nodiscard]] std::vector<BoxRef> step(int dx, int dy, const EnemyBoxes& picBad, const BossBoxes& picBoss);
    // A release, or a modal box taking the input: the drag ends, and the
    // next press starts afresh.
    void end();

    bool dragging() const { return dragging_; }
    PixelPoint pointer() const { return pointer_; }
    // How far the outline lies from the bomb: it keeps the spot of the bomb
    // where the press gripped it under the pointer.
    PixelPoint outlineOffset() const { return {pointer_.x - grip_.x, pointer_.y - grip_.y}; }
    // The box the pointer was last found over.
    std::optional<BoxRef> over() const { return over_; }

private:
    bool dragging_ = false;
    PixelPoint grip_;
    PixelPoint pointer_;
    std::optional<BoxRef> over_;
};
