// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

#include <QWidget>

#include "game/game_state.h"
#include "runtime/qt/painted_graphic.h"

// The frame fraGame and everything in it: the caption, the ticks-left label,
// the man, the ground line and the enemy and boss boxes, drawn from the game's
// state. Boxes are painted rather than made widgets: the playfield repaints
// only the parts that changed since the last sync.
class PlayfieldView final : public QWidget {
    Q_OBJECT

public:
    explicit PlayfieldView(const GameState& state, QWidget* parent = nullptr);

    // Schedules a repaint of whatever changed in the state since the last call.
    void sync();

    // The boxes as they were last painted: a drag finds what the player sees.
    const EnemyBoxes& paintedEnemies() const { return shown_.picBad; }
    const BossBoxes& paintedBosses() const { return shown_.picBoss; }

    // Where a box lies in the playfield's pixels.
    static QRect enemyRect(const Box& box);
    static QRect bossRect(const Box& box);

    // What a screen reader reads of it: the caption with the level, then the
    // time label, as last painted and where they lie.
    std::vector<PaintedGraphic::Text> paintedTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the playfield shows of the state, and all that a sync copies: the
    // rest (the score table with its long names) is never looked at here.
    struct Shown {
        NumberedCaption fraGameCaption;
        NumberedCaption lblTimeCaption;
        EnemyBoxes picBad;
        BossBoxes picBoss;
    };
    static Shown shownOf(const GameState& state);
    void updateChangedBoxes(const Shown& before);

    const GameState& state_;
    // What was last painted, to find what a sync must repaint.
    Shown shown_;
    QRect captionRect() const;
    // The caption's own box, inside the strip of captionRect.
    QRect captionBox() const;
    QRect timeLabelRect() const;
};
