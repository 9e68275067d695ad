// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/picture_box.h"

#include <QPainter>

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

// QLabel smooths a picture it has to scale up for the screen; a painter
// without the SmoothPixmapTransform hint repeats each pixel instead.
void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.drawPixmap(contentsRect().topLeft(), picture_);
}
