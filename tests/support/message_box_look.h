// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>

#include "runtime/qt/message_box.h"

// Why an open message box does not look as every box of the game should, or
// an empty text when it does: wide enough for its title in a common title
// bar, its text as far from the box's edges, and from the icon when it has
// one, as the box's margin, and no icon on OK.
inline QString messageBoxMisfit(const QMessageBox& box)
{
    const auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    if (!text || !icon)
        return QStringLiteral("no text or icon label");
    const int margin = box.layout()->contentsMargins().top();
    const QRect t = text->geometry();
    QStringList faults;
    if (box.width() < titleBarWidth(box.windowTitle()))
        faults << QStringLiteral("%1 px wide for a title bar of %2")
                      .arg(box.width())
                      .arg(titleBarWidth(box.windowTitle()));
    const int left = icon->isVisible() ? icon->geometry().left() : t.left();
    const int gaps[] = {left, t.top(), box.width() - t.right() - 1,
        icon->isVisible() ? t.left() - icon->geometry().right() - 1 : margin};
    for (const int gap : gaps)
        if (gap != margin)
            faults << QStringLiteral("text margins %1, %2, %3 beside an icon gap of %4 for a margin of %5")
                          .arg(gaps[0])
                          .arg(gaps[1])
                          .arg(gaps[2])
                          .arg(gaps[3])
                          .arg(margin);
    if (box.buttons().size() != 1 || !box.button(QMessageBox::Ok))
        faults << QStringLiteral("not a single OK button");
    else if (!box.button(QMessageBox::Ok)->icon().isNull())
        faults << QStringLiteral("an icon on OK");
    faults.removeDuplicates();
    return faults.join(QStringLiteral("; "));
}
