// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/menu_bar.h"

#include <QChildEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

#include "runtime/qt/form_palette.h"

bool MenuBar::event(QEvent* event)
{
    // A menu is a window of its own, which takes no colours from the bar; it
    // is polished before it first opens.
    if (event->type() == QEvent::ChildPolished)
        if (auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child()))
            menu->setPalette(formPalette());
    return QMenuBar::event(event);
}

void MenuBar::paintEvent(QPaintEvent* event)
{
    QMenuBar::paintEvent(event);
    // The bar's foot again, as the style draws it under the empty rest of
    // the bar, now in one piece across the whole width (one pixel more, so
    // that a line drawn to its last pixel reaches the right edge). A line on
    // the last row, scaled, reaches half a row above it.
    QPainter painter(this);
    painter.setClipRect(0, height() - 2, width(), 2);
    QStyleOptionMenuItem option;
    option.initFrom(this);
    option.menuItemType = QStyleOptionMenuItem::EmptyArea;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    option.rect = rect().adjusted(0, 0, 1, 0);
    style()->drawControl(QStyle::CE_MenuBarEmptyArea, &option, &painter, this);
}
