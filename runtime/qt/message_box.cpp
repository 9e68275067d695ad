// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// What a common title bar holds besides the title: the window's icon and the
// minimise, maximise and close buttons, about 24 pixels each, and a margin
// at either end.
constexpr int TitleBarButtons = 4 * 24;
constexpr int TitleBarMargins = 2 * 8;

} // namespace

int titleBarWidth(const QString& title)
{
    // Title bars mostly set the title in a bold face of the desktop's font.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarButtons + TitleBarMargins;
}

void showMessageBox(QMessageBox::Icon icon, const QString& title, const QString& prompt, QWidget* parent)
{
    QMessageBox box(icon, title, prompt, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    // The box sets its text off the icon, or off nothing, with a spacer and
    // the grid's spacing: one gap as wide as the margins instead, or none.
    const QMargins margins = grid->contentsMargins();
    grid->setHorizontalSpacing(0);
    for (int i = 0; i < grid->count(); ++i)
        if (QSpacerItem* indent = grid->itemAt(i)->spacerItem())
            indent->changeSize(icon == QMessageBox::NoIcon ? 0 : margins.left(), 0);
    // Any width beyond the text's goes to the right of it.
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(
        grid->indexOf(box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))), &row, &column, &rows, &columns);
    grid->setColumnStretch(column, 1);
    // The box takes the least width its layout allows, or more for a long
    // text: an empty item as wide as the title bar needs, laid under the
    // buttons' row so that it adds no height, sets that least width.
    grid->addItem(new QSpacerItem(titleBarWidth(title) - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                      QSizePolicy::Fixed),
        grid->rowCount() - 1, 0, 1, grid->columnCount());
    box.exec();
}
