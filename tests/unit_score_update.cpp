// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include "game/high_score_update.h"
#include "game/score_file.h"
#include "support/score_table.h"
#include "support/scripted_game.h"

namespace {

// A game that has just been lost at level/time with the table as given; the
// score file holds nothing yet.
ScriptedGame& lostAt(ScriptedGame& g, const QString& table, int level, int time)
{
    g.s.strFile = "Scores.dat";
    setScoreTable(g.s, table);
    g.s.intLevel = level;
    g.s.intTime = time;
    return g;
}

void update(ScriptedGame& g)
{
    Services rt{g.forms, g.pictures, g.files, g.random, g.clock};
    HighScoreUpdate(g.s, rt);
}

QStringList shown(const ScriptedGame& g)
{
    QStringList list;
    for (const auto& item : g.forms.shown)
        list << QString::fromStdString(item);
    return list;
}

} // namespace

class HighScoreUpdateTest : public QObject {
    Q_OBJECT

private slots:
    // The table after a loss, sorted by the exact 25-comparison loops: tied
    // entries are never compared with each other, so they change places as
    // better entries are swapped past them, even when no result enters.
    void sortsWithTheGamesOwnLoops_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("time");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sorted");

        QTest::newRow("first loss ever") << "0/0, 0/0, 0/0, 0/0, 0/0" << 1 << 55 << "Ann"
                                         << "Ann 1/55, 0/0, 0/0, 0/0, 0/0";
        QTest::newRow("a tie entering swaps the tied pair above it")
            << "A 5/10, B 3/20, C 3/20, D 2/5, E 1/30" << 3 << 20 << "N"
            << "A 5/10, C 3/20, B 3/20, N 3/20, D 2/5";
        QTest::newRow("a new best carries the tied first entry down")
            << "A 3/20, B 3/20, C 3/20, D 3/20, E 2/0" << 4 << 20 << "N"
            << "N 4/20, B 3/20, C 3/20, D 3/20, A 3/20";
        QTest::newRow("ties reorder though nothing enters") << "A 2/30, B 2/30, C 2/30, D 1/10, E 1/40" << 1 << 45 << ""
                                                            << "B 2/30, C 2/30, A 2/30, D 1/10, E 1/40";
        QTest::newRow("no ties, nothing enters, nothing moves")
            << "A 5/10, B 4/20, C 3/30, D 2/40, E 2/50" << 1 << 10 << ""
            << "A 5/10, B 4/20, C 3/30, D 2/40, E 2/50";
        QTest::newRow("fewer ticks at the same level ranks higher")
            << "A 4/50, B 4/40, C 4/30, D 4/20, E 3/10" << 4 << 5 << "N"
            << "N 4/5, D 4/20, C 4/30, B 4/40, A 4/50";
        QTest::newRow("negative numbers from an edited file sort too")
            << "A 2/-5, B 1/0, C 0/0, D -1/0, E -3/0" << 0 << -2 << "N"
            << "A 2/-5, B 1/0, N 0/-2, C 0/0, D -1/0";
    }
    void sortsWithTheGamesOwnLoops()
    {
        QFETCH(QString, table);
        QFETCH(int, level);
        QFETCH(int, time);
        QFETCH(QString, typed);
        QFETCH(QString, sorted);
        ScriptedGame g;
        lostAt(g, table, level, time);
        if (!typed.isEmpty())
            g.forms.names.push_back(typed.toStdString());

        update(g);

        QCOMPARE(scoreTable(g.s), sorted);
        QVERIFY(g.forms.names.empty());
    }

    // Only a result that ranks strictly above entry 4 enters, and asks for a
    // name once; a tie with entry 4 does not. The table is sorted, written
    // and shown either way.
    void entersOnlyAboveTheWeakestEntry_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("time");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<QString>("sorted");

        const QStringList asked{"ShowName", "ShowScores"};
        const QStringList notAsked{"ShowScores"};
        const QString unchanged = "A 9/1, B 8/1, C 7/1, D 6/1, E 3/20";
        QTest::newRow("lower level") << 2 << 1 << notAsked << unchanged;
        QTest::newRow("same level, same ticks") << 3 << 20 << notAsked << unchanged;
        QTest::newRow("same level, more ticks") << 3 << 21 << notAsked << unchanged;
        QTest::newRow("same level, fewer ticks") << 3 << 19 << asked << "A 9/1, B 8/1, C 7/1, D 6/1, N 3/19";
        QTest::newRow("higher level, more ticks") << 4 << 70 << asked << "A 9/1, B 8/1, C 7/1, D 6/1, N 4/70";
        QTest::newRow("new best") << 10 << 90 << asked << "N 10/90, A 9/1, B 8/1, C 7/1, D 6/1";
    }
    void entersOnlyAboveTheWeakestEntry()
    {
        QFETCH(int, level);
        QFETCH(int, time);
        QFETCH(QStringList, dialogs);
        QFETCH(QString, sorted);
        ScriptedGame g;
        lostAt(g, "A 9/1, B 8/1, C 7/1, D 6/1, E 3/20", level, time);
        g.forms.names.push_back("N");
        g.forms.names.push_back("a second name nobody should ask for");

        update(g);

        QCOMPARE(shown(g), dialogs);
        QCOMPARE(scoreTable(g.s), sorted);
        QCOMPARE(g.files.writes, 1);
    }

    // The name dialog closed with its close box: entry 4 takes the result
    // but keeps its old name, which then moves with the result.
    void closedNameDialogKeepsTheOldNameWithTheNewResult()
    {
        ScriptedGame g;
        lostAt(g, "A 5/10, B 4/10, C 3/10, D 2/10, Eve 1/10", 4, 5);
        g.forms.names.push_back(std::nullopt);

        update(g);

        QCOMPARE(shown(g), (QStringList{"ShowName", "ShowScores"}));
        QCOMPARE(scoreTable(g.s), QStringLiteral("A 5/10, Eve 4/5, B 4/10, C 3/10, D 2/10"));
    }

    // The score window opens on a file that already holds the sorted table,
    // with the sort and write counters at 5 and intCount untouched, since the
    // window's own read is what sets it.
    void writesBeforeTheScoreWindowOpens()
    {
        ScriptedGame g;
        lostAt(g, "0/0, 0/0, 0/0, 0/0, 0/0", 1, 55);
        g.forms.names.push_back("Ann");
        g.s.intCount = 8;
        g.s.intPos = 2;
        g.s.intTotal = 3;
        QByteArray fileWhenShown;
        int intPos = 0, intTotal = 0, intCount = 0;
        g.forms.onScores = [&](const ScoreWindowHandlers&) {
            fileWhenShown = QByteArray::fromStdString(g.files.files["Scores.dat"]);
            intPos = g.s.intPos.value();
            intTotal = g.s.intTotal.value();
            intCount = g.s.intCount.value();
        };

        update(g);

        QCOMPARE(fileWhenShown, QByteArray("\"Ann\",1,55\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n"));
        QCOMPARE(intPos, 5);
        QCOMPARE(intTotal, 5);
        QCOMPARE(intCount, 8);
    }

    // Where another game saved the file since this one read it, the save
    // enters this game's one result into the table the file holds then, by
    // the same tests, with the name it got here, and sorts it by the same
    // loops; a record that cannot be read keeps the entry this game had
    // before the loss, and no file at all leaves this game's old table.
    void savedOverAnotherGamesTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("time");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("fileNow");
        QTest::addColumn<QString>("written");
        const QString empty = "0/0, 0/0, 0/0, 0/0, 0/0";
        const QString none = "\"\",0,0";
        QTest::newRow("the result enters the other table")
            << empty << 1 << 55 << QStringList{"Ann"} << QStringList{"\"Bob\",3,40", "\"Cy\",2,10", none, none, none}
            << "Bob 3/40, Cy 2/10, Ann 1/55, 0/0, 0/0";
        QTest::newRow("five better results push it out")
            << empty << 1 << 55 << QStringList{"Ann"}
            << QStringList{"\"A\",5,1", "\"B\",5,2", "\"C\",5,3", "\"D\",5,4", "\"E\",5,5"}
            << "A 5/1, B 5/2, C 5/3, D 5/4, E 5/5";
        QTest::newRow("a closed name dialog's old name goes with it")
            << "A 5/10, B 4/10, C 3/10, D 2/10, Eve 1/10" << 4 << 5 << QStringList{"<closed>"}
            << QStringList{"\"X\",6,1", "\"Y\",1,1", none, none, none} << "X 6/1, Eve 4/5, Y 1/1, 0/0, 0/0";
        QTest::newRow("no result entered here, none there")
            << "A 9/1, B 9/1, C 9/1, D 9/1, E 9/1" << 1 << 5 << QStringList{}
            << QStringList{"\"Z\",2,2", none, none, none, none} << "Z 2/2, 0/0, 0/0, 0/0, 0/0";
        QTest::newRow("a damaged record keeps this game's entry")
            << "A 5/10, B 4/10, C 3/10, D 2/10, E 1/10" << 3 << 5 << QStringList{"N"}
            << QStringList{"\"P\",7,7", "garbage", none, none, none} << "P 7/7, B 4/10, N 3/5, 0/0, 0/0";
        QTest::newRow("the file gone") << "A 5/10, B 4/10, C 3/10, D 2/10, E 1/10" << 3 << 5 << QStringList{"N"}
                                       << QStringList{"<gone>"} << "A 5/10, B 4/10, N 3/5, C 3/10, D 2/10";
    }
    void savedOverAnotherGamesTable()
    {
        QFETCH(QString, table);
        QFETCH(int, level);
        QFETCH(int, time);
        QFETCH(QStringList, names);
        QFETCH(QStringList, fileNow);
        QFETCH(QString, written);
        ScriptedGame g;
        lostAt(g, table, level, time);
        for (const QString& name : names)
            g.forms.names.push_back(name == "<closed>" ? std::nullopt : std::optional(name.toStdString()));
        update(g);
        QVERIFY(g.forms.names.empty());
        QVERIFY2(g.files.lastRebase, "the save gave nothing to make of another game's table");

        TextFiles::Lines now;
        if (fileNow != QStringList{"<gone>"}) {
            now.emplace();
            for (const QString& line : fileNow)
                now->push_back(line.toStdString());
        }
        const std::string text = g.files.lastRebase(now);
        ScriptedGame reader;
        reader.s.strFile = "Scores.dat";
        reader.files.files["Scores.dat"] = text;
        ReadScoreTable(reader.s, reader.files);
        QCOMPARE(scoreTable(reader.s), written);
        // Nothing of this game's own changes.
        QCOMPARE(g.files.lastRebase(now), text);
    }

    // A file that cannot be written keeps what it held; the table in memory
    // still takes the result and the score window still opens.
    void unwritableFileStillUpdatesTheTable()
    {
        ScriptedGame g;
        lostAt(g, "A 5/10, B 4/10, C 3/10, D 2/10, E 1/10", 3, 5);
        g.files.files["Scores.dat"] = "old";
        g.files.unwritable.insert("Scores.dat");
        g.forms.names.push_back("N");

        update(g);

        QCOMPARE(g.files.files["Scores.dat"], std::string("old"));
        QCOMPARE(scoreTable(g.s), QStringLiteral("A 5/10, B 4/10, N 3/5, C 3/10, D 2/10"));
        QCOMPARE(shown(g), (QStringList{"ShowName", "ShowScores"}));
    }
};

QTEST_GUILESS_MAIN(HighScoreUpdateTest)
#include "unit_score_update.moc"
