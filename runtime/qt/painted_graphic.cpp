// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/painted_graphic.h"

#include <QWidget>

// Presents one child list made of two parts: the widget's own child widgets first, the painted
// texts after them. The number of child widgets is asked for at each call, so the texts' indexes
// shift when it changes.
PaintedGraphic::PaintedGraphic(QWidget* widget, const std::vector<Text>& texts)
    : QAccessibleWidget(widget, QAccessible::Graphic)
{
    for (const Text& text : texts)
        texts_.add(this, text.words, [widget, place = text.place] {
            const QRect inWidget = place();
            // Worked out at each call, since the widget may have moved on the screen.
            return QRect(widget->mapToGlobal(inWidget.topLeft()), inWidget.size());
        });
}

int PaintedGraphic::childCount() const { return QAccessibleWidget::childCount() + texts_.count(); }

QAccessibleInterface* PaintedGraphic::child(int index) const
{
    const int widgets = QAccessibleWidget::childCount();
    // With two child widgets, index 3 is text 1.
    return index < widgets ? QAccessibleWidget::child(index) : texts_.at(index - widgets);
}

int PaintedGraphic::indexOfChild(const QAccessibleInterface* child) const
{
    const int text = texts_.indexOf(child);
    return text < 0 ? QAccessibleWidget::indexOfChild(child) : QAccessibleWidget::childCount() + text;
}

void PaintedGraphic::textChanged(QWidget* widget, int text)
{
    if (!QAccessible::isActive())
        return;
    // The cast also gives null where there is no interface.
    if (auto* graphic = dynamic_cast<PaintedGraphic*>(QAccessible::queryAccessibleInterface(widget)))
        graphic->texts_.changed(text);
}
