// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/bomb_drag.h"

#include <algorithm>
#include <utility>

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "shell/playfield_view.h"

namespace {

// The dotted outline that follows the pointer; it lets every mouse event
// through to what lies below.
class DragOutline final : public QWidget {
    Q_OBJECT

public:
    explicit DragOutline(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPen pen(Qt::black, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// Where the outline the keys move goes: as near the pointer's place as may
// be, but wholly inside the frame and clear of the texts painted in it. Each
// text it meets pushes it down or right past the text, whichever is the
// shorter way; the texts lie at the frame's top left, so the outline never
// comes back onto one.
QRect keptClear(QRect outline, const QRect& frame, const std::vector<PaintedGraphic::Text>& texts)
{
    outline.moveLeft(std::clamp(outline.left(), frame.left(), frame.right() + 1 - outline.width()));
    outline.moveTop(std::clamp(outline.top(), frame.top(), frame.bottom() + 1 - outline.height()));
    for (const PaintedGraphic::Text& text : texts) {
        const QRect place = text.place();
        if (!outline.intersects(place))
            continue;
        const int down = place.bottom() + 1 - outline.top();
        const int right = place.right() + 1 - outline.left();
        outline.translate(down <= right ? QPoint(0, down) : QPoint(right, 0));
    }
    return outline;
}

} // namespace

BombDrag::BombDrag(
    QWidget& bomb, const PlayfieldView& playfield, const GameState& state, std::function<void(const BoxRef&)> dragOver)
    : QObject(&bomb), bomb_(bomb), playfield_(playfield), state_(state), dragOver_(std::move(dragOver)),
      outline_(new DragOutline(bomb.parentWidget()))
{
    outline_->setObjectName(QStringLiteral("dragOutline"));
    outline_->resize(bomb.size());
    bomb_.installEventFilter(this);
}

bool BombDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &bomb_)
        return false;
    switch (event->type()) {
    // A press that follows a click quickly arrives as a double click; it
    // starts a drag all the same.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            begin(onPlayfield(mouse->position().toPoint()));
        return true;
    }
    case QEvent::MouseMove:
        // The press grabbed the mouse for the bomb, so every move of the drag
        // comes here, wherever the pointer is over the window.
        if (rule_.dragging())
            follow(rule_.moveTo(onPlayfield(static_cast<QMouseEvent*>(event)->position().toPoint()),
                       playfield_.paintedEnemies(), playfield_.paintedBosses()),
                false);
        return true;
    case QEvent::MouseButtonRelease: cancel(); return true;
    default: return false;
    }
}

bool BombDrag::step(int dx, int dy)
{
    if (!DragRule::mayDrag(state_))
        return false;
    if (!rule_.dragging())
        begin(onPlayfield(bomb_.rect().center()));
    follow(rule_.step(dx, dy, playfield_.paintedEnemies(), playfield_.paintedBosses()), true);
    return true;
}

PixelPoint BombDrag::onPlayfield(QPoint onBomb) const
{
    const QWidget* window = bomb_.window();
    const QPoint p = playfield_.mapFrom(window, bomb_.mapTo(window, onBomb));
    return {p.x(), p.y()};
}

void BombDrag::begin(PixelPoint pointer)
{
    if (!rule_.press(state_, pointer))
        return;
    outline_->move(bomb_.pos());
    outline_->show();
    outline_->raise();
}

void BombDrag::follow(const std::vector<BoxRef>& hits, bool byKeys)
{
    const PixelPoint offset = rule_.outlineOffset();
    QRect outline(bomb_.pos() + QPoint(offset.x, offset.y), bomb_.size());
    if (byKeys) {
        // In the frame's pixels, where its texts lie.
        const QPoint frameAt = playfield_.mapTo(bomb_.parentWidget(), QPoint());
        outline
            = keptClear(outline.translated(-frameAt), playfield_.rect(), playfield_.paintedTexts()).translated(frameAt);
    }
    outline_->move(outline.topLeft());
    for (const BoxRef& box : hits)
        dragOver_(box);
}

void BombDrag::cancel()
{
    rule_.end();
    outline_->hide();
}

#include "bomb_drag.moc"
