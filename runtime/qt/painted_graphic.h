// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <vector>

#include <QAccessibleWidget>

#include "runtime/qt/accessible_text.h"

// A widget that paints a picture, and maybe texts in it, as a screen reader
// finds it: a graphic, with the name and description the widget was given,
// whose children are its child widgets and then the texts it paints.
class PaintedGraphic final : public QAccessibleWidget {
public:
    // A painted text: its words, and its place in the widget.
    struct Text {
        std::function<QString()> words;
        std::function<QRect()> place;
    };

    PaintedGraphic(QWidget* widget, const std::vector<Text>& texts);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Tells a screen reader, while one listens, that the words of one of the
    // texts a widget paints changed; its index is its place among the texts.
    static void textChanged(QWidget* widget, int text);

private:
    AccessibleTexts texts_;
};
