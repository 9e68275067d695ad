// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QTest>

#include <string>

#include "doubles/mid_game.h"
#include "game/game.h"
#include "support/compare_state.h"
#include "support/scripted_game.h"

namespace {

// The game of midGame, paused with the level select's timer due: every
// field the reset leaves alone away from what a new game has.
void playForAWhile(GameState& s)
{
    midGame(s);
    s.mnuPauseCaption = "&Continue";
    s.picBombDragMode = dragmode::Manual;
    s.timGame.Enabled = false;
    s.timCheat.Enabled = true;
}

// What the reset itself sets: a new game at level 1 with every slot free and
// parked; the caller adds what the score file changes.
GameState newGameFrom(GameState s)
{
    s.intLevel = 1;
    s.intTime = 60;
    s.intFlap = 0;
    s.intCount = 5;
    for (int i = 0; i < playfield::EnemySlots; ++i) {
        s.intBadType[i] = kind::Free;
        s.sngBossHealth[i] = 0;
        s.picBad[i].Left = playfield::ParkedLeft;
    }
    for (int i = 0; i < playfield::BossSlots; ++i)
        s.picBoss[i].Left = playfield::ParkedLeft;
    return s;
}

} // namespace

// The Load handler of the main window: the start of every game.
class Reset : public QObject {
    Q_OBJECT

private slots:
    // The reset parks and frees every enemy and boss slot and starts level 1
    // with 60 ticks; the boxes keep their Top and picture, and the captions,
    // timers, pause state, bomb and the other variables stay as they were.
    // The score table is re-read from the file: nothing without one, only
    // the records there are with a short one.
    void startsANewGame_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("recordsRead");
        QTest::newRow("no score file") << false << "" << 0;
        QTest::newRow("full score file") << true
                                         << "\"Ann\",12,85\r\n\"Bob\",8,3\r\n\"Cy\",4,20\r\n\"Di\",2,7\r\n\"\",0,0\r\n"
                                         << 5;
        QTest::newRow("short score file") << true << "\"Ann\",12,85\r\n\"Bob\",8,3\r\n" << 2;
    }
    void startsANewGame()
    {
        QFETCH(bool, withFile);
        QFETCH(QString, file);
        QFETCH(int, recordsRead);
        ScriptedGame g;
        playForAWhile(g.s);
        if (withFile)
            g.files.files["Scores.dat"] = file.toStdString();

        GameState expected = newGameFrom(g.s);
        const char* names[] = {"Ann", "Bob", "Cy", "Di", ""};
        const int levels[] = {12, 8, 4, 2, 0};
        const int times[] = {85, 3, 20, 7, 0};
        for (int i = 0; i < recordsRead; ++i) {
            expected.strScoreName[i] = names[i];
            expected.intScoreLevel[i] = levels[i];
            expected.intScoreTime[i] = times[i];
        }

        g.game.Load();

        QCOMPARE(g.s.intLevel.value(), 1);
        QCOMPARE(g.s.intTime.value(), 60);
        QCOMPARE(g.s.intCount.value(), 5);
        for (int i = 0; i < playfield::EnemySlots; ++i) {
            QCOMPARE(g.s.picBad[i].Left, playfield::ParkedLeft);
            QCOMPARE(g.s.intBadType[i].value(), kind::Free);
            QCOMPARE(g.s.sngBossHealth[i], 0.0f);
        }
        for (int i = 0; i < playfield::BossSlots; ++i)
            QCOMPARE(g.s.picBoss[i].Left, playfield::ParkedLeft);
        QCOMPARE(g.s.picBad[3].Picture.file, std::string("explode.bmp"));
        QCOMPARE(g.s.fraGameCaption.english(), std::string("Level  7"));
        QCOMPARE(g.s.lblTimeCaption.english(), std::string("Time =  33"));
        QCOMPARE(g.s.picBad[10].Top, 500.0f);
        QCOMPARE(g.s.picBoss[9].Top, 780.0f);
        QCOMPARE(g.s.picBoss[9].Picture.file, std::string("boss2.bmp"));
        QVERIFY(!g.s.timGame.Enabled);
        QVERIFY(g.s.timExplode.Enabled);
        QVERIFY(g.s.timCheat.Enabled);
        QCOMPARE(g.s.mnuPauseCaption, std::string("&Continue"));
        QCOMPARE(g.s.picBombDragMode, dragmode::Manual);
        // Everything else, field by field above or in one comparison here.
        COMPARE_STATE(g.s, expected);
        QCOMPARE(g.files.reads, 1);
        QCOMPARE(g.files.writes, 0);
        QVERIFY(g.pictures.loads.empty());
        QVERIFY(g.forms.shown.empty());
        QCOMPARE(g.random.taken, 0);
    }

    // At start-up the boxes stand at their design positions; the reset parks
    // them all before the window is first shown, bosses included.
    void parksTheDesignPositions()
    {
        ScriptedGame g;
        g.started();
        for (const Box& box : g.s.picBad)
            QCOMPARE(box.Left, playfield::ParkedLeft);
        for (const Box& box : g.s.picBoss)
            QCOMPARE(box.Left, playfield::ParkedLeft);
        QCOMPARE(g.s.picBad[1].Top, 3000.0f);
        QCOMPARE(g.s.picBoss[8].Top, 360.0f);
        QCOMPARE(g.s.fraGameCaption.english(), std::string("Level 1"));
        QCOMPARE(g.s.lblTimeCaption.english(), std::string("Time = 0"));
        QVERIFY(g.s.timGame.Enabled);
        QCOMPARE(g.s.intCount.value(), 5);
    }
};

QTEST_GUILESS_MAIN(Reset)
#include "unit_reset.moc"
