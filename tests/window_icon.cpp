// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <algorithm>

#include "runtime/qt/form_style.h"
#include "support/window_test_main.h"

class WindowIcon : public QObject {
    Q_OBJECT

private slots:
    // Every window carries the icon at each size it is drawn for, and asking
    // for a size gets that size's own drawing: a title bar's 16 pixels are
    // the 16-pixel beetle, not the 32-pixel one shrunk to a blob.
    void everySizeIsItsOwnDrawing()
    {
        QWidget window;
        applyFormStyle(&window, true);
        const QIcon icon = window.windowIcon();

        const int sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
        QList<QSize> expected;
        for (int n : sizes)
            expected << QSize(n, n);
        QList<QSize> available = icon.availableSizes();
        std::sort(
            available.begin(), available.end(), [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
        QCOMPARE(available, expected);

        for (int n : sizes) {
            const QImage drawn(QStringLiteral(":/icons/%1.png").arg(n));
            QCOMPARE(drawn.size(), QSize(n, n));
            const QImage shown = icon.pixmap(QSize(n, n)).toImage().convertToFormat(drawn.format());
            QVERIFY2(shown == drawn, qPrintable(QStringLiteral("%1 px is not its own drawing").arg(n)));
        }
    }
};

WINDOW_TEST_MAIN(WindowIcon)
#include "window_icon.moc"
