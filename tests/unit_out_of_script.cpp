// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QProcess>
#include <QTest>

#include <stdexcept>

#include "game/high_score_update.h"
#include "support/score_table.h"
#include "support/scripted_game.h"

namespace {

const char* const ShortScript = "--short-script";

// Run in a process of its own, since some of its rows fail: each middle row
// scripts one draw or one name too few.
class ShortScripts : public QObject {
    Q_OBJECT

private slots:
    void createBug_data()
    {
        QTest::addColumn<int>("draws");
        QTest::newRow("enough") << 1;
        QTest::newRow("one short") << 0;
        QTest::newRow("enough again") << 1;
    }
    void createBug()
    {
        QFETCH(int, draws);
        ScriptedGame g;
        g.started();
        g.random.scriptRepeated(draws, 0.5f);
        g.game.CreateBug(kind::Bug, 7);
        QCOMPARE(g.random.taken, draws);
    }
    // A result that ranks asks for a name.
    void scoreName_data()
    {
        QTest::addColumn<int>("names");
        QTest::newRow("named") << 1;
        QTest::newRow("no name scripted") << 0;
        QTest::newRow("named again") << 1;
    }
    void scoreName()
    {
        QFETCH(int, names);
        ScriptedGame g;
        g.s.strFile = "Scores.dat";
        setScoreTable(g.s, "0/0, 0/0, 0/0, 0/0, 0/0");
        g.s.intLevel = 2;
        if (names > 0)
            g.forms.names.push_back("Ann");
        Services rt{g.forms, g.pictures, g.files, g.random, g.clock};
        HighScoreUpdate(g.s, rt);
        QCOMPARE(g.forms.shown, (std::vector<std::string>{"ShowName", "ShowScores"}));
    }
    void afterwards() { QVERIFY(true); }
};

} // namespace

// The scripted services: a test whose game draws more random numbers, or
// asks for more names, than it scripted fails in its own row, and the rest of
// the test runs.
class OutOfScriptTest : public QObject {
    Q_OBJECT

private slots:
    // The rows a draw or a name short fail with a message that says so,
    // once, and the rows and the functions after them pass: the program is
    // not ended by them.
    void aShortScriptFailsItsRowAlone()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ShortScript)});
        QVERIFY(child.waitForFinished(30000));
        QStringList results;
        for (const QString& line : QString::fromLocal8Bit(child.readAllStandardOutput()).split('\n'))
            if (line.startsWith(QLatin1String("PASS")) || line.startsWith(QLatin1String("FAIL")))
                results << line;
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 2);
        QCOMPARE(results,
            (QStringList{
                "PASS   : ShortScripts::initTestCase()",
                "PASS   : ShortScripts::createBug(enough)",
                "FAIL!  : ShortScripts::createBug(one short) the game drew more random numbers than the 0 the test "
                "scripted",
                "PASS   : ShortScripts::createBug(enough again)",
                "PASS   : ShortScripts::scoreName(named)",
                "FAIL!  : ShortScripts::scoreName(no name scripted) the game asked for a name the test did not script",
                "PASS   : ShortScripts::scoreName(named again)",
                "PASS   : ShortScripts::afterwards()",
                "PASS   : ShortScripts::cleanupTestCase()",
            }));
    }

    // Outside a QtTest row's care (no onOutOfScript, as in the soak), a draw
    // or a name past the script throws, after the scripted ones came in order.
    void withoutARowGoingPastTheScriptThrows()
    {
        ScriptedRandom random;
        random.script({0.25f, 0.75f});
        QCOMPARE(random.Rnd(), 0.25f);
        QCOMPARE(random.Rnd(), 0.75f);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, random.Rnd());
        QCOMPARE(random.taken, 2);

        ScriptedForms forms;
        forms.names = {"Ann"};
        QCOMPARE(forms.ShowName(), std::optional<std::string>("Ann"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, (void)forms.ShowName());
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[argc - 1], ShortScript) == 0) {
        ShortScripts child;
        return QTest::qExec(&child, argc - 1, argv);
    }
    OutOfScriptTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "unit_out_of_script.moc"
