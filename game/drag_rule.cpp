// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/drag_rule.h"

namespace {

bool shown(BoxRef box, const EnemyBoxes& picBad, const BossBoxes& picBoss)
{
    const PixelRect place = box.boss ? bossPixels(picBoss[box.index]) : enemyPixels(picBad[box.index]);
    return !place.within(framePixels()).empty();
}

} // namespace

bool DragRule::mayDrag(const GameState& s) { return s.picBombDragMode == dragmode::Automatic; }

bool DragRule::press(const GameState& s, PixelPoint pointer)
{
    if (!mayDrag(s))
        return false;
    dragging_ = true;
    grip_ = pointer;
    pointer_ = pointer;
    over_.reset();
    return true;
}

std::vector<BoxRef> DragRule::moveTo(PixelPoint pointer, const EnemyBoxes& picBad, const BossBoxes& picBoss)
{
    std::vector<BoxRef> hits;
    if (!dragging_)
        return hits;
    pointer_ = pointer;
    const auto box = boxAt(picBad, picBoss, pointer.x, pointer.y);
    if (box != over_) {
        // Leaving one box and entering the next are an event each. A box the
        // clean-up has parked meanwhile is out of the frame, where nothing
        // can be hit, so it hears no leaving.
        if (over_ && shown(*over_, picBad, picBoss))
            hits.push_back(*over_);
        over_ = box;
    }
    if (box)
        hits.push_back(*box);
    return hits;
}

std::vector<BoxRef> DragRule::step(int dx, int dy, const EnemyBoxes& picBad, const BossBoxes& picBoss)
{
    const PixelRect frame = framePixels();
    const PixelPoint to{std::clamp(pointer_.x + dx * StepX, frame.left, frame.left + frame.width - 1),
        std::clamp(pointer_.y + dy * StepY, frame.top, frame.top + frame.height - 1)};
    if (!dragging_ || to == pointer_)
        return {};
    return moveTo(to, picBad, picBoss);
}

void DragRule::end()
{
    dragging_ = false;
    over_.reset();
}
