// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// The level select and the score file with the real services under the
// locale the environment sets, as the game runs under the player's: the
// caption carries a full stop whatever the locale's decimal point, so a
// typed fraction reads back as the same level, and the table's bytes do
// not change. decimal_comma.sh runs this under locales with a decimal
// comma; SKITTERFALL_DECIMAL_POINT names the point such a run expects, so
// that a locale that did not take cannot pass unseen.
#include <QtTest>

#include <clocale>

#include "game/bitmaps.h"
#include "game/score_file.h"
#include "score_bytes.h"
#include "support/play_folder.h"
#include "support/real_game.h"
#include "support/score_table.h"

class DecimalComma : public QObject {
    Q_OBJECT

private slots:
    void localeIsTheOneAskedFor()
    {
        const QByteArray expected = qgetenv("SKITTERFALL_DECIMAL_POINT");
        if (expected.isEmpty())
            QSKIP("no locale asked for: this run has the environment's");
        QCOMPARE(QByteArray(std::localeconv()->decimal_point), expected);
    }

    // The caption as typed numbers are written, and the level the timer
    // reads back from its last two characters.
    void levelSelect_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("level");
        QTest::newRow(".9") << ".9"
                            << "Level  .9" << 1;
        QTest::newRow("-.6") << "-.6"
                             << "Level -.6" << 1;
        QTest::newRow("3.25") << "3.25"
                              << "Level  3.25" << 25;
        QTest::newRow("1.5E1") << "1.5E1"
                               << "Level  15" << 15;
        QTest::newRow("2.5E-7") << "2.5E-7"
                                << "Level  2.5E-07" << 7;
    }
    void levelSelect()
    {
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        QFETCH(int, level);
        PlayFolder folder;
        RealGame g;
        g.game.Load();
        g.game.frmCheat_Load();
        QVERIFY(g.game.frmCheat_cmdOK_Click(typed.toStdString()));
        QCOMPARE(QString::fromStdString(g.s.fraGameCaption.english()), caption);
        g.game.timCheat_Timer();
        QCOMPARE(g.s.intLevel.value(), level);
    }

    // A loss at a level typed as a fraction saves the table the game
    // writes under every locale, and it reads back the same.
    void scoreFile()
    {
        PlayFolder folder;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        writeFile(file, TwoResults);
        RealGame g;
        g.game.Load();
        g.selectLevel(".9");
        g.lose("Jürgen");
        const QByteArray saved = "\"Ann\",12,85\r\n\"Bob\",3,40\r\n\"J\xC3\xBCrgen\",1,59\r\n\"\",0,0\r\n\"\",0,0\r\n";
        QCOMPARE(fileBytes(file), saved);
        ReadScoreTable(g.s, g.files);
        QCOMPARE(scoreTable(g.s), QStringLiteral("Ann 12/85, Bob 3/40, Jürgen 1/59, 0/0, 0/0"));
    }
};

QTEST_GUILESS_MAIN(DecimalComma)
#include "faults_decimal_comma.moc"
