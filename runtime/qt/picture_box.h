// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

#include <QFrame>
#include <QPixmap>

#include "runtime/qt/painted_graphic.h"

// A picture box: shows its picture from the top-left corner of its frame's
// inside, clipped to it. On a denser screen each pixel of the picture is
// scaled up without smoothing, so the picture stays as sharp as it was drawn.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr) : QFrame(parent) { }

    void setPicture(const QPixmap& picture);
    // The texts its picture shows, as a screen reader finds them: none
    // unless a box that knows its picture says.
    virtual std::vector<PaintedGraphic::Text> paintedTexts() const { return {}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
