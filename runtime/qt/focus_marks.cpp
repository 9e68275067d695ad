// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/focus_marks.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

// Two pixels wide, so that it shows beside a default button's own outline.
constexpr int MarkWidth = 2;

class FocusMarks final : public QProxyStyle {
public:
    explicit FocusMarks(QStyle* look) : QProxyStyle(look) { }

    // Over the desktop's own focus frame, which some styles draw only
    // after a key moved the focus, and faintly.
    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus))
            mark(option->rect.adjusted(1, 1, -1, -1), option->palette.color(QPalette::Highlight), *painter);
    }

private:
    static void mark(const QRect& outer, const QColor& colour, QPainter& painter)
    {
        const QRect inner = outer.adjusted(MarkWidth, MarkWidth, -MarkWidth, -MarkWidth);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(outer.left(), outer.top(), outer.width(), MarkWidth);
        painter.drawRect(outer.left(), inner.bottom() + 1, outer.width(), MarkWidth);
        painter.drawRect(outer.left(), inner.top(), MarkWidth, inner.height());
        painter.drawRect(inner.right() + 1, inner.top(), MarkWidth, inner.height());
        painter.restore();
    }
};

} // namespace

void useFocusMarks(QStyle* look) { QApplication::setStyle(new FocusMarks(look)); }
