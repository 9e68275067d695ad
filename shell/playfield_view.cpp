// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/playfield_view.h"

#include <utility>

#include <QPaintEvent>
#include <QPainter>

#include "game/box_layout.h"
#include "runtime/qt/form_style.h"
#include "runtime/qt/qt_pictures.h"
#include "shell/shown_text.h"

namespace {

// Paints the playfield from a snapshot of the state, shown_, and repaints only what differs from
// the last one. sync() takes a new snapshot, compares it with the old and marks the changed areas;
// Qt then calls paintEvent(), which draws from the snapshot. A change in the state therefore stays
// unseen until sync() runs, even if the window is repainted for another reason. The texts given to
// a screen reader come from the same snapshot.
const QColor EnemyBack(224, 224, 224);
const QColor BossBack(255, 255, 192);
const QColor FrameShadow(160, 160, 160);

QRect toQRect(const PixelRect& r) { return {r.left, r.top, r.width, r.height}; }

void paintBox(QPainter& painter, const QRect& rect, const QColor& back, const Picture& picture)
{
    // A box with no image still shows, as a plain rectangle in this colour.
    painter.fillRect(rect, back);
    const QImage& image = imageOf(picture);
    if (image.isNull())
        return;
    // From the top-left corner, clipped to the box.
    painter.save();
    // Intersecting keeps the dirty region set by paintEvent() in force; restore() then brings that
    // clip back for the next box.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawImage(rect.topLeft(), image);
    painter.restore();
}

} // namespace

PlayfieldView::PlayfieldView(const GameState& state, QWidget* parent)
    : QWidget(parent), state_(state), shown_(shownOf(state))
{
    setFixedSize(toQRect(framePixels()).size());
    setFont(formFont());
    // Promises Qt that paintEvent() covers every pixel it is asked for, so Qt clears nothing
    // first. The white fill there keeps the promise.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Playfield"));
    setAccessibleDescription(tr("Your man stands at the left. Bugs crawl in along the ground, flies wobble "
                                "through the air, clouds drift along the top and drop more of them, and every "
                                "tenth level brings bosses. Drag the bomb over them before any of them reaches "
                                "your man."));
}

std::vector<PaintedGraphic::Text> PlayfieldView::paintedTexts() const
{
    // The caption must stay first: sync() reports its change by the index 0.
    return {
        {[this] { return shownText(shown_.fraGameCaption); }, [this] { return captionBox(); }},
        {[this] { return shownText(shown_.lblTimeCaption); }, [this] { return timeLabelRect(); }},
    };
}

QRect PlayfieldView::enemyRect(const Box& box) { return toQRect(enemyPixels(box)); }

QRect PlayfieldView::bossRect(const Box& box) { return toQRect(bossPixels(box)); }

// The whole width, not just the caption's box: a shorter caption must also wipe the end of a
// longer one and let the border show there again.
QRect PlayfieldView::captionRect() const { return {0, 0, width(), fontMetrics().height() + 2}; }

QRect PlayfieldView::captionBox() const
{
    const QFontMetrics metrics = fontMetrics();
    // Two spare pixels on each side of the text, where the border is broken: a caption 50 pixels
    // wide gets a box of 54.
    return {px(120) - 2, 0, metrics.horizontalAdvance(shownText(shown_.fraGameCaption)) + 4, metrics.height()};
}

QRect PlayfieldView::timeLabelRect() const
{
    return pxRect(
        playfield::TimeLabelLeft, playfield::TimeLabelTop, playfield::TimeLabelWidth, playfield::TimeLabelHeight);
}

PlayfieldView::Shown PlayfieldView::shownOf(const GameState& state)
{
    // Whatever paintEvent() is to show has to be copied here and compared in sync(), or its
    // changes will not be repainted.
    return {state.fraGameCaption, state.lblTimeCaption, state.picBad, state.picBoss};
}

void PlayfieldView::sync()
{
    // The new snapshot is in place before anything is marked or announced, so whoever asks for a
    // text in response gets the new one.
    const Shown before = std::exchange(shown_, shownOf(state_));
    if (before.fraGameCaption != shown_.fraGameCaption) {
        update(captionRect());
        // The level: a reader hears of each new one, and of no tick.
        PaintedGraphic::textChanged(this, 0);
    }
    if (before.lblTimeCaption != shown_.lblTimeCaption)
        update(timeLabelRect());
    updateChangedBoxes(before);
}

void PlayfieldView::updateChangedBoxes(const Shown& before)
{
    for (int i = 0; i < playfield::EnemySlots; ++i)
        if (!(before.picBad[i] == shown_.picBad[i])) {
            // Both places are marked: the old one to be wiped, the new one to be drawn. A box 30
            // pixels wide moving from 100 to 96 dirties 96 to 129.
            update(enemyRect(before.picBad[i]));
            update(enemyRect(shown_.picBad[i]));
        }
    for (int i = 0; i < playfield::BossSlots; ++i)
        if (!(before.picBoss[i] == shown_.picBoss[i])) {
            update(bossRect(before.picBoss[i]));
            update(bossRect(shown_.picBoss[i]));
        }
}

void PlayfieldView::paintEvent(QPaintEvent* event)
{
    // A drag or a tick repaints a box or two: what lies outside the dirty
    // area is not drawn at all, text above all, which costs the most.
    const QRect dirty = event->rect();
    QPainter painter(this);
    // The region can be smaller than its bounding rectangle, dirty: two boxes far apart leave a
    // gap between them. The intersects() tests below only save work; this clip decides which
    // pixels change.
    painter.setClipRegion(event->region());
    painter.fillRect(dirty, Qt::white);

    // An etched border whose top runs through the middle of the caption.
    const QFontMetrics metrics = fontMetrics();
    const int borderTop = metrics.height() / 2;
    // An outline reaches one pixel past its rectangle's size, and the white one is shifted by one
    // more, hence the 2. In a width of 300 the grey sides fall on columns 0 and 298, the white on
    // 1 and 299.
    const QRect border(0, borderTop, width() - 2, height() - borderTop - 2);
    painter.setPen(FrameShadow);
    painter.drawRect(border);
    painter.setPen(Qt::white);
    painter.drawRect(border.translated(1, 1));
    if (dirty.intersects(captionRect())) {
        const QRect box = captionBox();
        // Wipes the border line behind the caption, so it has to follow the border and precede the
        // text.
        painter.fillRect(box, Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, shownText(shown_.fraGameCaption));
    }
    if (dirty.intersects(timeLabelRect())) {
        painter.setPen(Qt::black);
        painter.drawText(timeLabelRect(), Qt::AlignLeft | Qt::AlignTop, shownText(shown_.lblTimeCaption));
    }

    // Loaded at the first paint and kept for later ones.
    static const QImage man(QStringLiteral(":/pictures/man.png"));
    painter.drawImage(QPoint(px(playfield::ManLeft), px(playfield::ManTop)), man);
    // A filled row rather than a line: a line is centred on the row's top edge
    // and would reach half a pixel up at every other density.
    painter.fillRect(QRect(0, px(playfield::GroundY), px(playfield::GroundRight) + 1, 1), Qt::black);

    // Drawn after the man and the ground, so enemies pass in front of them. Later slots cover
    // earlier ones, and bosses cover them all.
    for (const Box& box : shown_.picBad)
        if (const QRect r = enemyRect(box); dirty.intersects(r))
            paintBox(painter, r, EnemyBack, box.Picture);
    for (const Box& box : shown_.picBoss)
        if (const QRect r = bossRect(box); dirty.intersects(r))
            paintBox(painter, r, BossBack, box.Picture);
}
