// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/bomb_drag.h"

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
                playfield_.paintedEnemies(), playfield_.paintedBosses()));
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
    follow(rule_.step(dx, dy, playfield_.paintedEnemies(), playfield_.paintedBosses()));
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

void BombDrag::follow(const std::vector<BoxRef>& hits)
{
    const PixelPoint offset = rule_.outlineOffset();
    outline_->move(bomb_.pos() + QPoint(offset.x, offset.y));
    for (const BoxRef& box : hits)
        dragOver_(box);
}

void BombDrag::cancel()
{
    rule_.end();
    outline_->hide();
}

#include "bomb_drag.moc"
