// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/frm_splash.h"

#include <utility>

#include <QKeyEvent>
#include <QMouseEvent>

#include "runtime/qt/form_style.h"
#include "runtime/qt/picture_box.h"

namespace {

constexpr int ClientWidth = 6585;
constexpr int ClientHeight = 4170;
// A little larger than the client area, so that the picture box covers all of it.
constexpr int PictureWidth = 6615;
constexpr int PictureHeight = 4215;

// Where the splash picture says "Click to start": the band of earth along
// its foot, in the picture's pixels.
const QRect Prompt(0, 224, 439, 52);

// The picture box: a click on it closes the splash. A click is the left
// button pressed on the picture and released over it; other buttons, and a
// press dragged off the splash, do nothing.
class PicSplash final : public PictureBox {
    Q_OBJECT

public:
    explicit PicSplash(QDialog* splash) : PictureBox(splash), splash_(splash) { }

    std::vector<PaintedGraphic::Text> paintedTexts() const override
    {
        return {{[] { return FrmSplash::tr("Click to start"); },
            [this] {
                // As much of it as shows inside the box's border.
                const QRect inside = contentsRect();
                return Prompt.translated(inside.topLeft()) & inside;
            }}};
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            pressed_ = true;
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !std::exchange(pressed_, false))
            return;
        // The picture reaches a little past the client area: only what shows counts.
        if (splash_->rect().contains(mapTo(splash_, event->position().toPoint())))
            splash_->accept();
    }

private:
    QDialog* splash_;
    bool pressed_ = false;
};

} // namespace

FrmSplash::FrmSplash(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Welcome!"));
    applyFormStyle(this, false);
    setClientSize(this, ClientWidth, ClientHeight);
    auto* picSplash = new PicSplash(this);
    picSplash->setGeometry(pxRect(0, 0, PictureWidth, PictureHeight));
    // A picture box's own border: two pixels, sunken. The picture inside it
    // then reaches the client area's foot.
    picSplash->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    picSplash->setPicture(QPixmap(QStringLiteral(":/pictures/splash.png")));
    // The picture's title; a reader finds its "Click to start" as a text of
    // the picture's.
    picSplash->setAccessibleName(tr("Skitterfall"));
    setAccessibleDescription(tr("Click the picture, or press Enter, Space or Escape, to start the game."));
}

// Enter, Space and Escape dismiss it as a click does, for a player without a
// mouse; other keys do nothing.
void FrmSplash::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape: accept(); break;
    default: event->ignore();
    }
}

#include "frm_splash.moc"
