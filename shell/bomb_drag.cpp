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

BombDrag::BombDrag(QWidget& bomb, const PlayfieldView& playfield, std::function<bool()> mayStart,
    std::function<void(const BoxRef&)> dragOver)
    : QObject(&bomb), bomb_(bomb), playfield_(playfield), mayStart_(std::move(mayStart)),
      dragOver_(std::move(dragOver)), outline_(new DragOutline(bomb.parentWidget()))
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
        if (mouse->button() == Qt::LeftButton && mayStart_())
            begin(mouse->position().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        // The press grabbed the mouse for the bomb, so every move of the drag
        // comes here, wherever the pointer is over the window.
        if (dragging_)
            moveTo(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease: cancel(); return true;
    default: return false;
    }
}

void BombDrag::begin(QPoint pointer)
{
    dragging_ = true;
    grip_ = pointer;
    under_.reset();
    outline_->move(bomb_.pos());
    outline_->show();
    outline_->raise();
}

void BombDrag::moveTo(QPoint pointer)
{
    outline_->move(bomb_.mapToParent(pointer - grip_));
    // The bomb and the playfield are side by side, so the point goes through
    // the window both lie in.
    const QWidget* window = bomb_.window();
    const auto box = playfield_.boxAt(playfield_.mapFrom(window, bomb_.mapTo(window, pointer)));
    if (box != under_) {
        // Leaving one box and entering the next are an event each.
        if (under_)
            dragOver_(*under_);
        under_ = box;
    }
    if (box)
        dragOver_(*box);
}

void BombDrag::cancel()
{
    dragging_ = false;
    under_.reset();
    outline_->hide();
}

#include "bomb_drag.moc"
