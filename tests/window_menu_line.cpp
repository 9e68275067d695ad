// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QMenuBar>

#include "support/game_window.h"
#include "support/window_test_main.h"

// The line under the game window's menu bar runs unbroken from edge to edge,
// under the titles as between them, at whatever scale the screen has (the
// tests run again at 1.25, 1.5, 2 and 3).
class MenuLine : public QObject {
    Q_OBJECT

private slots:
    void theLineUnderTheMenuBarIsWhole()
    {
        ScriptedPictures pictures;
        GameWindow g(pictures);
        const QImage bar = g.window.menuBar()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb background = bar.pixel(bar.width() - 1, 0);
        // The line: the lowest rows that are not background near the bar's
        // right end, where no title lies. A scaled bar may end in part of a
        // row, left as background.
        const int right = bar.width() * 9 / 10;
        int y = bar.height() - 1;
        while (y >= 0 && bar.pixel(right, y) == background)
            --y;
        int lineRows = 0;
        for (; y >= 0 && bar.pixel(right, y) != background; --y) {
            ++lineRows;
            for (int x = 0; x < bar.width(); ++x)
                QVERIFY2(bar.pixel(x, y) != background,
                    qPrintable(QStringLiteral("a gap in the line at (%1,%2) of the %3 x %4 bar")
                            .arg(x)
                            .arg(y)
                            .arg(bar.width())
                            .arg(bar.height())));
        }
        QVERIFY2(lineRows > 0, "no line at the foot of the menu bar's right end");
    }
};

WINDOW_TEST_MAIN(MenuLine)
#include "window_menu_line.moc"
