// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <string>

#include "doubles/mid_game.h"
#include "support/compare_state.h"
#include "support/scripted_game.h"

namespace {

// Each new boss takes one draw for its Left: 0.5 puts it at 3000 + 1250.
constexpr float BossDraw = 0.5f;
constexpr Single NewBossLeft = 4250;
constexpr Single NewBossTop = 1500;

// The game of midGame as a boss wave of level 30 in progress, started as the
// program starts it.
void midBossWave(ScriptedGame& g)
{
    g.started();
    midGame(g.s);
    g.s.intLevel = 30;
    g.s.intTime = 42;
    g.s.fraGameCaption = {texts::Level, " 30"};
    g.s.lblTimeCaption = {texts::TimeLeft, " 42"};
}

// What applying a level leaves: the game running at the new level with its
// time, every regular slot free and parked with its Top and picture kept,
// new bosses in slots 0 to newBosses - 1 and every other boss as it was.
// A row's caption, as the level select writes it: "Level " and the number.
NumberedCaption levelCaption(const std::string& english) { return {texts::Level, english.substr(6)}; }

GameState afterJump(GameState s, const std::string& caption, int level, int time, int newBosses)
{
    s.fraGameCaption = levelCaption(caption);
    s.intLevel = level;
    s.intTime = time;
    s.intFlap = 0;
    s.intCount = 11;
    for (int i = 0; i < playfield::EnemySlots; ++i) {
        s.intBadType[i] = kind::Free;
        s.picBad[i].Left = playfield::ParkedLeft;
    }
    for (int i = 0; i < newBosses; ++i) {
        s.sngBossHealth[i] = 1;
        s.picBoss[i] = Box{NewBossLeft, NewBossTop, {"boss1.bmp", nullptr}};
    }
    s.timGame.Enabled = true;
    s.timCheat.Enabled = false;
    s.mnuPauseCaption = "&Pause";
    s.picBombDragMode = dragmode::Automatic;
    return s;
}

} // namespace

class LevelSelect : public QObject {
    Q_OBJECT

private slots:
    // The typed level passes through the frame's caption: "Level " and the
    // number in Str's form, of which the timer reads the last two
    // characters back. The timer then sets the level up and resumes play.
    void applyTypedLevel_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("newBosses");

        QTest::newRow("5") << "5"
                           << "Level  5" << 5 << 100 << 0;
        QTest::newRow("05") << "05"
                            << "Level  5" << 5 << 100 << 0;
        QTest::newRow("+5") << "+5"
                            << "Level  5" << 5 << 100 << 0;
        QTest::newRow("blank 7") << " 7"
                                 << "Level  7" << 7 << 120 << 0;
        QTest::newRow("1") << "1"
                           << "Level  1" << 1 << 60 << 0;
        QTest::newRow("9") << "9"
                           << "Level  9" << 9 << 140 << 0;
        QTest::newRow("12") << "12"
                            << "Level  12" << 12 << 150 << 0;
        QTest::newRow("0") << "0"
                           << "Level  0" << 0 << 50 << 0;
        QTest::newRow(".5 rounds to even") << ".5"
                                           << "Level  .5" << 0 << 50 << 0;
        QTest::newRow("-5") << "-5"
                            << "Level -5" << -5 << 0 << 0;
        QTest::newRow("-9") << "-9"
                            << "Level -9" << -9 << -40 << 0;
        QTest::newRow("99 is no boss level") << "99"
                                             << "Level  99" << 99 << 150 << 0;
        QTest::newRow("10") << "10"
                            << "Level  10" << 10 << 150 << 1;
        QTest::newRow("50") << "50"
                            << "Level  50" << 50 << 150 << 5;
        QTest::newRow("90") << "90"
                            << "Level  90" << 90 << 150 << 9;
    }
    void applyTypedLevel()
    {
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        QFETCH(int, level);
        QFETCH(int, time);
        QFETCH(int, newBosses);

        ScriptedGame g;
        midBossWave(g);
        const GameState before = g.s;
        for (int i = 0; i < newBosses; ++i)
            g.random.script({BossDraw});

        g.game.frmCheat_Load();
        QVERIFY(!g.s.timGame.Enabled);
        QVERIFY(g.game.frmCheat_cmdOK_Click(typed.toStdString()));
        QCOMPARE(QString::fromStdString(g.s.fraGameCaption.english()), caption);
        // OK only hands the level on: nothing else changes before the timer.
        GameState handedOn = before;
        handedOn.timGame.Enabled = false;
        handedOn.timCheat.Enabled = true;
        handedOn.fraGameCaption = levelCaption(caption.toStdString());
        COMPARE_STATE(g.s, handedOn);

        g.game.timCheat_Timer();
        QCOMPARE(g.s.intLevel.value(), level);
        QCOMPARE(g.s.intTime.value(), time);
        QCOMPARE(g.random.taken, newBosses);
        // Bosses alive from before stay unless a new boss takes their slot.
        for (int i = 0; i < playfield::BossSlots; ++i)
            QCOMPARE(g.s.sngBossHealth[i], i < newBosses ? Single{1} : before.sngBossHealth[i]);
        QVERIFY(g.s.timExplode.Enabled);
        COMPARE_STATE(g.s, afterJump(before, caption.toStdString(), level, time, newBosses));
    }

    // A jump also ends a pause made before the dialog was opened.
    void applyingALevelEndsAPause()
    {
        ScriptedGame g;
        midBossWave(g);
        g.game.mnuPause_Click();
        const GameState paused = g.s;

        g.game.frmCheat_Load();
        QVERIFY(g.game.frmCheat_cmdOK_Click("5"));
        g.game.timCheat_Timer();

        QVERIFY(g.s.timGame.Enabled);
        QCOMPARE(QString::fromStdString(g.s.mnuPauseCaption), QStringLiteral("&Pause"));
        QCOMPARE(g.s.picBombDragMode, dragmode::Automatic);
        COMPARE_STATE(g.s, afterJump(paused, "Level  5", 5, 100, 0));
    }

    // Closed with its close box, the dialog has only halted the game: a
    // paused game stays paused as it was.
    void closingWithoutOkAfterAPause()
    {
        ScriptedGame g;
        midBossWave(g);
        g.game.mnuPause_Click();
        const GameState paused = g.s;

        g.game.frmCheat_Load();
        COMPARE_STATE(g.s, paused);

        g.game.mnuPause_Click();
        QVERIFY(g.s.timGame.Enabled);
        QCOMPARE(QString::fromStdString(g.s.mnuPauseCaption), QStringLiteral("&Pause"));
        QCOMPARE(g.s.picBombDragMode, dragmode::Automatic);
    }

    // Text that does not read as a number cannot become a level: OK refuses
    // it and changes nothing, so the player can correct it in the dialog.
    void refuseTextThatIsNoNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "  ";
        QTest::newRow("letter") << "a";
        QTest::newRow("minus") << "-";
        QTest::newRow("plus") << "+";
        QTest::newRow("point") << ".";
        QTest::newRow("sign and point") << "-.";
        QTest::newRow("digit then letter") << "1a";
        QTest::newRow("letter then digit") << "a1";
        QTest::newRow("exponent without digits") << "1e";
    }
    void refuseTextThatIsNoNumber()
    {
        QFETCH(QString, typed);
        ScriptedGame g;
        midBossWave(g);
        g.game.frmCheat_Load();
        const GameState open = g.s;

        QVERIFY(!g.game.frmCheat_cmdOK_Click(typed.toStdString()));
        QVERIFY(!g.s.timCheat.Enabled);
        QCOMPARE(QString::fromStdString(g.s.fraGameCaption.english()), QStringLiteral("Level  30"));
        COMPARE_STATE(g.s, open);
    }
};

QTEST_GUILESS_MAIN(LevelSelect)
#include "unit_level_select.moc"
