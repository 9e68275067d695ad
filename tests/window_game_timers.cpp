// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include "runtime/qt/message_box.h"
#include "support/game_window.h"
#include "support/window_test_main.h"

// The main window's three timers as the game runs them, with the real
// message boxes inside the tick.
class GameTimers : public QObject {
    Q_OBJECT

private slots:
    // The explosion clean-up does not run while the tick waits in a box: it
    // comes due behind the level's congratulation and is skipped, and runs
    // at its next interval once the tick has returned. A sweep inside the
    // tick could end a boss wave between the high-score update's tests.
    void cleanUpWaitsForTheTicksBox()
    {
        ScriptedPictures pictures;
        GameWindow g(pictures);
        // The level's last tick, and a destroyed enemy waiting to be parked.
        g.s.intTime = 1;
        g.s.intBadType[3] = kind::Free;
        g.s.picBad[3].Left = 3000;
        g.s.timExplode.Enabled = true;
        g.s.timGame.Enabled = true;

        QString title;
        Single leftWhileOpen = 0;
        bool cleanUpDueWhileOpen = false;
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<MessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            watch.stop();
            title = box->windowTitle();
            // Past the clean-up's interval, counted from before the tick.
            QTest::qWait(g.s.timExplode.Interval + 300);
            leftWhileOpen = g.s.picBad[3].Left;
            cleanUpDueWhileOpen = g.s.timExplode.Enabled;
            box->accept();
        });
        watch.start();
        g.window.sync();

        QTRY_COMPARE_WITH_TIMEOUT(title, QStringLiteral("Congrats!"), 5000);
        QCOMPARE(leftWhileOpen, Single(3000));
        QVERIFY(cleanUpDueWhileOpen);
        QTRY_COMPARE_WITH_TIMEOUT(g.s.picBad[3].Left, playfield::ParkedLeft, 2 * g.s.timExplode.Interval);
        QCOMPARE(g.s.intLevel, Integer(2));
    }
};

WINDOW_TEST_MAIN(GameTimers)
#include "window_game_timers.moc"
