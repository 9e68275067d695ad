// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QProcess>
#include <QTest>

#include <stdexcept>

#include "support/scripted_game.h"

namespace {

const char* const ShortScript = "--short-script";

// Run in a process of its own, since one of its rows fails: the middle row
// scripts one draw too few for the new bug's place.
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
    void afterwards() { QVERIFY(true); }
};

} // namespace

// The scripted random numbers: a test whose game draws more than it scripted
// fails in its own row, and the rest of the test runs.
class ScriptedDraws : public QObject {
    Q_OBJECT

private slots:
    // The row a draw short fails with a message that says so, once, and the
    // rows and the function after it pass: the program is not ended by it.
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
        QCOMPARE(child.exitCode(), 1);
        QCOMPARE(results,
            (QStringList{
                "PASS   : ShortScripts::initTestCase()",
                "PASS   : ShortScripts::createBug(enough)",
                "FAIL!  : ShortScripts::createBug(one short) the game drew more random numbers than the 0 the test "
                "scripted",
                "PASS   : ShortScripts::createBug(enough again)",
                "PASS   : ShortScripts::afterwards()",
                "PASS   : ShortScripts::cleanupTestCase()",
            }));
    }

    // Outside a QtTest row's care (no onRunOut), a draw past the script
    // throws, after the scripted draws came in order.
    void withoutARowADrawPastTheScriptThrows()
    {
        ScriptedRandom random;
        random.script({0.25f, 0.75f});
        QCOMPARE(random.Rnd(), 0.25f);
        QCOMPARE(random.Rnd(), 0.75f);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, random.Rnd());
        QCOMPARE(random.taken, 2);
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[argc - 1], ShortScript) == 0) {
        ShortScripts child;
        return QTest::qExec(&child, argc - 1, argv);
    }
    ScriptedDraws test;
    return QTest::qExec(&test, argc, argv);
}

#include "unit_scripted_draws.moc"
