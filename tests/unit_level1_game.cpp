// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include "support/scripted_game.h"

namespace {

const std::string LossBox = "MsgBox YOU LOSE!!!: An enemy got you! Game over.";

void tick(ScriptedGame& g, std::initializer_list<float> draws)
{
    g.random.script(draws);
    g.game.timGame_Timer();
    QVERIFY(g.random.draws.empty());
}

} // namespace

class Level1GameTest : public QObject {
    Q_OBJECT

private slots:
    // A whole first game: a bug enters slot 0, walks 200 a tick, is found at
    // the man one tick after the move that brought it there, and the loss
    // enters the score table and restarts the game, whose first spawn roll
    // comes in that same tick.
    void bugWalksToTheManAndTheGameStartsAgain()
    {
        ScriptedGame g;
        g.started();
        g.forms.names.push_back("Ann");

        // A roll of 10 lets the bug in at 5000; it steps at once.
        tick(g, {0.1f, 0.0f});
        QCOMPARE(g.s.intBadType[0].value(), kind::Bug);
        QCOMPARE(g.s.picBad[0].Left, 4800.0f);
        QCOMPARE(g.s.picBad[0].Top, 2550.0f);
        QCOMPARE(g.s.picBad[0].Picture.file, std::string("bug.bmp"));
        QCOMPARE(g.s.fraGameCaption.english(), std::string("Level  1"));
        QCOMPARE(g.s.lblTimeCaption.english(), std::string("Time =  59"));

        // Occupied, the slot is still rolled for every tick.
        for (int n = 2; n <= 22; ++n) {
            tick(g, {0.5f});
            QCOMPARE(g.s.picBad[0].Left, Single(5000 - 200 * n));
        }
        QCOMPARE(g.s.picBad[0].Left, 600.0f);
        QVERIFY(g.forms.shown.empty());

        // Tick 23, 37 ticks left: the loss, then level 1's roll lets a new
        // bug in at 5625 and it steps to 5425.
        tick(g, {0.1f, 0.25f});
        const std::vector<std::string> shown{LossBox, "ShowName", "ShowScores"};
        QCOMPARE(g.forms.shown, shown);
        const std::string empty = "\"\",0,0\r\n";
        QCOMPARE(g.files.files["Scores.dat"], "\"Ann\",1,37\r\n" + empty + empty + empty + empty);
        QCOMPARE(g.s.strScoreName[0], std::string("Ann"));
        QCOMPARE(g.s.intScoreLevel[0].value(), 1);
        QCOMPARE(g.s.intScoreTime[0].value(), 37);
        QCOMPARE(g.s.intLevel.value(), 1);
        QCOMPARE(g.s.intTime.value(), 60);
        QCOMPARE(g.s.intBadType[0].value(), kind::Bug);
        QCOMPARE(g.s.picBad[0].Left, 5425.0f);
        for (int slot = 1; slot <= 10; ++slot) {
            QCOMPARE(g.s.intBadType[slot].value(), kind::Free);
            QCOMPARE(g.s.picBad[slot].Left, 8000.0f);
        }
        // The captions show the lost game until the next tick.
        QCOMPARE(g.s.lblTimeCaption.english(), std::string("Time =  37"));

        tick(g, {0.5f});
        QCOMPARE(g.s.picBad[0].Left, 5225.0f);
        QCOMPARE(g.s.lblTimeCaption.english(), std::string("Time =  59"));
        QCOMPARE(g.forms.shown.size(), shown.size());
    }

    // After a loss the rest of the tick ignores errors: the new bug whose
    // picture is missing keeps its kind and place and still takes its step,
    // and the tick completes.
    void missingPictureAfterALossIsSkipped()
    {
        ScriptedGame g;
        g.started();
        g.forms.names.push_back("Bo");
        g.s.intBadType[3] = kind::Bug;
        g.s.picBad[3].Left = 700;
        g.s.picBad[0].Picture = Picture{"explode.bmp", nullptr};
        g.pictures.missing.insert("bug.bmp");

        tick(g, {0.0f, 0.5f});

        QCOMPARE(g.forms.shown.front(), LossBox);
        QCOMPARE(g.pictures.loads, std::vector<std::string>{"bug.bmp"});
        QCOMPARE(g.s.intBadType[0].value(), kind::Bug);
        QCOMPARE(g.s.picBad[0].Left, 6050.0f);
        QCOMPARE(g.s.picBad[0].Top, 2550.0f);
        QCOMPARE(g.s.picBad[0].Picture.file, std::string("explode.bmp"));
    }

    // In a tick without a loss the same error reaches the runtime, and the
    // new bug is left where creation stopped.
    void missingPictureInAnOrdinaryTickIsRaised()
    {
        ScriptedGame g;
        g.started();
        g.pictures.missing.insert("bug.bmp");
        g.random.script({0.0f, 0.5f});

        try {
            g.game.timGame_Timer();
            QFAIL("the missing picture was not reported");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), int(RuntimeError::FileNotFound));
            QCOMPARE(e.file(), std::string("bug.bmp"));
        }
        QCOMPARE(g.s.intBadType[0].value(), kind::Bug);
        QCOMPARE(g.s.picBad[0].Left, 6250.0f);
        QCOMPARE(g.s.picBad[0].Top, 2550.0f);
        QVERIFY(g.forms.shown.empty());
    }
};

QTEST_GUILESS_MAIN(Level1GameTest)
#include "unit_level1_game.moc"
