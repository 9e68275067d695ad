// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QPoint>

#include "game/box_layout.h"

class PlayfieldView;
class QWidget;

// Dragging the bomb: a press on the bomb while its drag mode is automatic
// starts a drag, an outline of the bomb follows the pointer until the button
// is released, and every time the pointer enters a box, moves over it or
// leaves it, that box's drag-over handler runs once. The bomb itself never
// moves and a release does nothing more.
class BombDrag final : public QObject {
    Q_OBJECT

public:
    // The drag finds the boxes on playfield, starts only when mayStart says
    // so (the bomb's drag mode is automatic), and hands every box it passes
    // to dragOver.
    BombDrag(QWidget& bomb, const PlayfieldView& playfield, std::function<bool()> mayStart,
        std::function<void(const BoxRef&)> dragOver);

    // Ends a drag without a release, as a modal box does when it takes the mouse.
    void cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin(QPoint pointer);
    void moveTo(QPoint pointer);

    QWidget& bomb_;
    const PlayfieldView& playfield_;
    std::function<bool()> mayStart_;
    std::function<void(const BoxRef&)> dragOver_;
    QWidget* outline_;
    bool dragging_ = false;
    // Where on the bomb the button went down, so the outline keeps that grip.
    QPoint grip_;
    std::optional<BoxRef> under_;
};
