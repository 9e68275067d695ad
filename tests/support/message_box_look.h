// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include "runtime/qt/message_box.h"

// Why an open message box does not look as every box of the game should, or
// an empty text when it does: wide enough for its title in a common title
// bar, its text in the desktop's font for message boxes, as far from the
// box's edges, and from the icon when it has one, as the box's margin, and a
// single OK button, the default and focused, with no icon.
inline QString messageBoxMisfit(const MessageBox& box)
{
    const QLabel* text = box.textLabel();
    const QLabel* icon = box.iconLabel();
    const int margin = box.layout()->contentsMargins().top();
    const QRect t = text->geometry();
    QStringList faults;
    if (box.width() < titleBarWidth(box.windowTitle()))
        faults << QStringLiteral("%1 px wide for a title bar of %2")
                      .arg(box.width())
                      .arg(titleBarWidth(box.windowTitle()));
    if (text->font() != QApplication::font("QMessageBox"))
        faults << QStringLiteral("text in %1, not the desktop's font").arg(text->font().toString());
    if ((icon != nullptr) != (box.icon() != MessageBox::Icon::None) || (icon && !icon->isVisible()))
        faults << QStringLiteral("an icon shown other than asked");
    const bool besideIcon = icon && icon->isVisible();
    const int left = besideIcon ? icon->geometry().left() : t.left();
    const int gaps[]
        = {left, t.top(), box.width() - t.right() - 1, besideIcon ? t.left() - icon->geometry().right() - 1 : margin};
    for (const int gap : gaps)
        if (gap != margin)
            faults << QStringLiteral("text margins %1, %2, %3 beside an icon gap of %4 for a margin of %5")
                          .arg(gaps[0])
                          .arg(gaps[1])
                          .arg(gaps[2])
                          .arg(gaps[3])
                          .arg(margin);
    const QList<QAbstractButton*> buttons = box.findChildren<QAbstractButton*>();
    if (buttons != QList<QAbstractButton*>{box.okButton()} || box.okButton()->text() != QStringLiteral("OK"))
        faults << QStringLiteral("not a single OK button");
    else if (!box.okButton()->icon().isNull())
        faults << QStringLiteral("an icon on OK");
    else if (!box.okButton()->isDefault() || box.focusWidget() != box.okButton())
        faults << QStringLiteral("OK not the default button with the focus");
    faults.removeDuplicates();
    return faults.join(QStringLiteral("; "));
}
