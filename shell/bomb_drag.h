// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QPoint>

#include "game/drag_rule.h"

class PlayfieldView;
class QWidget;

// Dragging the bomb with the mouse, and the outline the drag shows: a press
// on the bomb starts a drag, the outline follows the pointer until the
// button is released, and the drag's rule says which boxes' drag-over
// handlers each move runs. The arrow keys drive the same drag by steps.
class BombDrag final : public QObject {
    Q_OBJECT

public:
    // The drag finds the boxes on playfield as it last painted them, asks
    // state whether the bomb can be dragged, and hands every box it passes
    // to dragOver.
    BombDrag(QWidget& bomb, const PlayfieldView& playfield, const GameState& state,
        std::function<void(const BoxRef&)> dragOver);

    // A step of the pointer by the arrow keys, dx steps across and dy down;
    // with no drag under way it first starts one as a press on the middle of
    // the bomb does. Returns false, doing nothing, when the bomb cannot be
    // dragged.
    [[nodiscard]] bool step(int dx, int dy);
    // Ends a drag without a release, as a modal box does when it takes the mouse.
    void cancel();
    bool dragging() const { return rule_.dragging(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A point of the bomb in the frame's pixels: the bomb and the playfield
    // are side by side, so it goes through the window both lie in.
    PixelPoint onPlayfield(QPoint onBomb) const;
    void begin(PixelPoint pointer);
    // Moves the outline to where the rule has it, then runs the hits. The
    // pointer and a finger may take the outline anywhere; the keys keep it
    // inside the frame, clear of the level and the time.
    void follow(const std::vector<BoxRef>& hits, bool byKeys);

    QWidget& bomb_;
    const PlayfieldView& playfield_;
    const GameState& state_;
    std::function<void(const BoxRef&)> dragOver_;
    QWidget* outline_;
    DragRule rule_;
};
