// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// Levels past the ones the 16-bit step and level-time formulas hold: the
// tick ends with the runtime's Overflow error, the same error the runtime's
// error box shows, and never wraps or runs into undefined behaviour. Only a
// level set directly gets there: the level select takes two characters and
// the tick adds one level at a time.
#include <QtTest>

#include "game/bitmaps.h"
#include "support/play_folder.h"
#include "support/real_game.h"

class OverflowFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void tickAtAHugeLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("overflows");
        // The enemy in slot 0 is the first thing the schedule moves.
        QTest::newRow("dropped fly, last level in range: 1906 x 17 + 350") << 1906 << 100 << kind::DroppedFly << false;
        QTest::newRow("dropped fly, one level on") << 1907 << 100 << kind::DroppedFly << true;
        QTest::newRow("dropped bug: 2165 x 15 + 300") << 2165 << 100 << kind::DroppedBug << true;
        QTest::newRow("fly: 2706 x 12 + 300") << 2706 << 100 << kind::Fly << true;
        QTest::newRow("bug: 3257 x 10 + 200") << 3257 << 100 << kind::Bug << true;
        QTest::newRow("level time of 3272: 3272 x 10 + 50") << 3271 << 1 << kind::Free << true;
        QTest::newRow("the level after 32767") << 32767 << 1 << kind::Free << true;
    }

    void tickAtAHugeLevel()
    {
        QFETCH(int, level);
        QFETCH(int, time);
        QFETCH(int, kind);
        QFETCH(bool, overflows);
        PlayFolder folder;
        RealGame g;
        g.game.Load();
        g.s.intLevel = level;
        g.s.intTime = time;
        if (kind != kind::Free) {
            g.s.intBadType[0] = kind;
            g.s.picBad[0].Left = 5000;
            g.s.picBad[0].Top = 2200;
            g.s.picBad[0].Picture
                = g.pictures.LoadPicture(kind == kind::Fly || kind == kind::DroppedFly ? bitmap::Fly : bitmap::Bug);
        }

        std::optional<RuntimeError> error;
        try {
            g.game.timGame_Timer();
        } catch (const RuntimeError& e) {
            error = e;
        }
        QCOMPARE(error.has_value(), overflows);
        if (overflows) {
            QCOMPARE(error->number(), int(RuntimeError::Overflow));
            QCOMPARE(QString::fromStdString(errorBoxText(*error)), QStringLiteral("Run-time error '6':\n\nOverflow"));
        }
    }
};

QTEST_GUILESS_MAIN(OverflowFaultsTest)
#include "faults_overflow.moc"
