// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QTest>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "doubles/placing.h"
#include "game/game.h"
#include "runtime/conversions.h"
#include "support/scripted_game.h"

namespace {

// Percentile rolls of 50 (nothing enters, no boss turns or drops anything
// unusual) and of 10 (a free, parked slot receives an enemy).
constexpr float NoSpawn = 0.5f;
constexpr float Spawn = 0.105f;
// A creation draw that starts an enemy at Left 5000.
constexpr float LeftmostStart = 0.0f;

const std::string GameOver = "MsgBox YOU LOSE!!!: An enemy got you! Game over.";

std::string welcome(int level) { return "MsgBox Congrats!: Welcome to level " + Str(Integer(level)); }

int count(const std::vector<std::string>& shown, const std::string& what)
{
    return static_cast<int>(std::count(shown.begin(), shown.end(), what));
}

std::string scoreFile(const std::string& firstRecord)
{
    std::string text = firstRecord + "\r\n";
    for (int i = 1; i < 5; ++i)
        text += "\"\",0,0\r\n";
    return text;
}

} // namespace

// The game tick: countdown, captions, level advance, loss test and the loss
// sequence, ahead of the schedule.
class Tick : public QObject {
    Q_OBJECT

private slots:
    // The first tick replaces the design captions "Level 1" and "Time = 0"
    // with the runtime's number form, which puts a blank before the number.
    void firstTickCaptions()
    {
        ScriptedGame g;
        g.started();
        g.clock.seconds = 4321.25;
        g.random.script({NoSpawn});
        g.game.timGame_Timer();
        QCOMPARE(g.s.fraGameCaption.english(), std::string("Level  1"));
        QCOMPARE(g.s.lblTimeCaption.english(), std::string("Time =  59"));
        QCOMPARE(g.s.intTime.value(), 59);
        // Re-seeded once, from the clock.
        QCOMPARE(g.random.seeds, std::vector<double>{4321.25});
        QVERIFY(g.forms.shown.empty());
    }

    // Level 1 lasts 60 ticks from the reset: the 60th shows 0 ticks left
    // with the old level, then advances and congratulates; the new level
    // shows from the next tick on.
    void levelOneLastsSixtyTicks()
    {
        ScriptedGame g;
        g.started();
        for (int tick = 1; tick <= 59; ++tick) {
            g.random.script({NoSpawn});
            g.game.timGame_Timer();
        }
        QCOMPARE(g.s.intLevel.value(), 1);
        QCOMPARE(g.s.lblTimeCaption.english(), std::string("Time =  1"));
        QVERIFY(g.forms.shown.empty());

        // Level 2's schedule rolls for slots 0 to 2 in the same tick.
        g.random.scriptRepeated(1 + 2, NoSpawn);
        g.game.timGame_Timer();
        QCOMPARE(g.s.fraGameCaption.english(), std::string("Level  1"));
        QCOMPARE(g.s.lblTimeCaption.english(), std::string("Time =  0"));
        QCOMPARE(g.s.intLevel.value(), 2);
        QCOMPARE(g.s.intTime.value(), 70);
        QCOMPARE(g.forms.shown, std::vector<std::string>{welcome(2)});
        QVERIFY(g.random.draws.empty());

        g.random.scriptRepeated(3, NoSpawn);
        g.game.timGame_Timer();
        QCOMPARE(g.s.fraGameCaption.english(), std::string("Level  2"));
        QCOMPARE(g.s.lblTimeCaption.english(), std::string("Time =  69"));
        QCOMPARE(g.forms.shown.size(), std::size_t(1));
    }

    // The level time a level starts with when the previous one runs out:
    // level x 10 + 50, at most 150.
    void levelTimeAtAdvance_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("time");
        QTest::newRow("2") << 2 << 70;
        QTest::newRow("4") << 4 << 90;
        QTest::newRow("9") << 9 << 140;
        QTest::newRow("10") << 10 << 150;
        QTest::newRow("11") << 11 << 150;
        QTest::newRow("57") << 57 << 150;
    }
    void levelTimeAtAdvance()
    {
        QFETCH(int, level);
        QFETCH(int, time);
        ScriptedGame g;
        g.started();
        g.s.intLevel = level - 1;
        g.s.intTime = 1;
        g.random.scriptRepeated(200, NoSpawn);
        g.game.timGame_Timer();
        QCOMPARE(g.s.intLevel.value(), level);
        QCOMPARE(g.s.intTime.value(), time);
        QCOMPARE(g.forms.shown, std::vector<std::string>{welcome(level)});
    }

    // Advancing into a boss wave fills boss slots 0 up to level / 10 - 1
    // before the congratulation is shown; no other level gets bosses.
    void bossesOfTheNewLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("bosses");
        QTest::newRow("10") << 10 << 1;
        QTest::newRow("20") << 20 << 2;
        QTest::newRow("100") << 100 << 10;
        QTest::newRow("11") << 11 << 0;
        QTest::newRow("110") << 110 << 0;
    }
    void bossesOfTheNewLevel()
    {
        QFETCH(int, level);
        QFETCH(int, bosses);
        ScriptedGame g;
        g.started();
        g.s.intLevel = level - 1;
        g.s.intTime = 1;
        g.random.scriptRepeated(400, NoSpawn);
        GameState atWelcome;
        g.forms.onMsgBox = [&](const std::string&, const std::string&) { atWelcome = g.s; };

        g.game.timGame_Timer();

        QCOMPARE(g.forms.shown, std::vector<std::string>{welcome(level)});
        for (int slot = 0; slot < playfield::BossSlots; ++slot) {
            const bool boss = slot < bosses;
            QCOMPARE(atWelcome.sngBossHealth[slot], boss ? 1.0f : 0.0f);
            // A draw of 0.5 starts a boss at 3000 + 1250.
            QCOMPARE(atWelcome.picBoss[slot].Left, boss ? 4250.0f : playfield::ParkedLeft);
            if (boss) {
                QCOMPARE(atWelcome.picBoss[slot].Top, 1500.0f);
                QCOMPARE(atWelcome.picBoss[slot].Picture.file, std::string("boss1.bmp"));
            }
        }
        QCOMPARE(atWelcome.sngBossHealth[10], 0.0f);
        for (const Integer& k : atWelcome.intBadType)
            QCOMPARE(k.value(), kind::Free);
        QCOMPARE(count(g.pictures.loads, "boss1.bmp"), bosses);
    }

    // Time out and a loss in one tick: the congratulation comes first, and
    // the score table records the new level with its full level time.
    void advanceThenLoss()
    {
        ScriptedGame g;
        g.started();
        g.s.intLevel = 3;
        g.s.intTime = 1;
        place(g.s, 2, kind::Bug, 700);
        g.forms.names = {"Ann"};
        g.random.script({NoSpawn});

        g.game.timGame_Timer();

        QCOMPARE(g.forms.shown, (std::vector<std::string>{welcome(4), GameOver, "ShowName", "ShowScores"}));
        QCOMPARE(g.files.files["Scores.dat"], scoreFile("\"Ann\",4,90"));
        // The restart read the table back and began level 1.
        QCOMPARE(g.s.intScoreLevel[0].value(), 4);
        QCOMPARE(g.s.intScoreTime[0].value(), 90);
        QCOMPARE(g.s.intLevel.value(), 1);
        QCOMPARE(g.s.intTime.value(), 60);
        QVERIFY(g.random.draws.empty());
    }

    // A loss found at slot 8: the restart leaves the loss test's counter at
    // 5, so it goes on with slots 6 to 10, all parked, and ends normally; the
    // new game's first spawn roll and move happen in the same tick. The
    // captions keep the old level and time until the next tick.
    void lossAtSlotEight()
    {
        ScriptedGame g;
        g.started();
        g.s.intLevel = 5;
        g.s.intTime = 31;
        place(g.s, 8, kind::Bug, 600);
        g.forms.names = {"Ann"};
        g.random.script({Spawn, LeftmostStart});

        g.game.timGame_Timer();

        QCOMPARE(g.forms.shown, (std::vector<std::string>{GameOver, "ShowName", "ShowScores"}));
        QCOMPARE(g.files.files["Scores.dat"], scoreFile("\"Ann\",5,30"));
        QCOMPARE(g.s.intCount.value(), 11);
        QCOMPARE(g.s.intLevel.value(), 1);
        QCOMPARE(g.s.intTime.value(), 60);
        QCOMPARE(g.s.fraGameCaption.english(), std::string("Level  5"));
        QCOMPARE(g.s.lblTimeCaption.english(), std::string("Time =  30"));
        // Level 1's schedule: a bug created at 5000 and moved 200 at once.
        QVERIFY(g.random.draws.empty());
        QCOMPARE(g.s.intBadType[0].value(), kind::Bug);
        QCOMPARE(g.s.picBad[0].Left, 4800.0f);
        QCOMPARE(g.s.picBad[8].Left, playfield::ParkedLeft);

        g.random.script({NoSpawn});
        g.game.timGame_Timer();
        QCOMPARE(g.s.fraGameCaption.english(), std::string("Level  1"));
        QCOMPARE(g.s.lblTimeCaption.english(), std::string("Time =  59"));
        QCOMPARE(g.s.picBad[0].Left, 4600.0f);
        QCOMPARE(g.forms.shown.size(), std::size_t(3));
    }

    // Until a loss is announced an error reaches the runtime: a missing
    // picture stops the tick at the failing creation.
    void errorInANormalTickIsNotHandled()
    {
        ScriptedGame g;
        g.started();
        g.pictures.missing = {"bug.bmp"};
        g.random.script({Spawn, LeftmostStart});
        try {
            g.game.timGame_Timer();
            QFAIL("the missing picture should have reached the runtime");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), int(RuntimeError::FileNotFound));
            QCOMPARE(e.file(), std::string("bug.bmp"));
        }
        // The bug's move after its creation never ran.
        QCOMPARE(g.s.picBad[0].Left, 5000.0f);
        QVERIFY(g.forms.shown.empty());
    }

    // After the game-over message the rest of that tick ignores errors: the
    // new game's failing creation is abandoned and the tick goes on with the
    // move. The next tick handles errors no more than any other.
    void errorsIgnoredOnlyAfterALoss()
    {
        ScriptedGame g;
        g.started();
        g.pictures.missing = {"bug.bmp"};
        place(g.s, 4, kind::Bug, 500);
        g.forms.names = {"Ann"};
        g.random.script({Spawn, LeftmostStart});

        g.game.timGame_Timer();

        QCOMPARE(g.forms.shown, (std::vector<std::string>{GameOver, "ShowName", "ShowScores"}));
        QCOMPARE(g.s.intBadType[0].value(), kind::Bug);
        QCOMPARE(g.s.picBad[0].Left, 4800.0f);
        QCOMPARE(g.s.picBad[0].Picture, Picture{});
        QVERIFY(g.random.draws.empty());

        // Free and park the slot again, so the next tick tries once more.
        place(g.s, 0, kind::Free, playfield::ParkedLeft);
        g.random.script({Spawn, LeftmostStart});
        try {
            g.game.timGame_Timer();
            QFAIL("the tick after a loss should not ignore errors");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), int(RuntimeError::FileNotFound));
        }
    }

    // Which enemy boxes have reached the man: a Left below 721, compared
    // as a floating-point value, whatever the slot's kind, an exploding
    // enemy included.
    void reachingTheMan_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<float>("left");
        QTest::addColumn<bool>("loses");
        QTest::newRow("bug at 720.5") << kind::Bug << 720.5f << true;
        QTest::newRow("bug just short of 721") << kind::Bug << 720.99f << true;
        QTest::newRow("bug at 721") << kind::Bug << 721.0f << false;
        QTest::newRow("bug at 721.5") << kind::Bug << 721.5f << false;
        QTest::newRow("exploding enemy at 700") << kind::Free << 700.0f << true;
        QTest::newRow("boss bomb at 300") << kind::BossBomb << 300.0f << true;
        QTest::newRow("fly past the man") << kind::Fly << -250.0f << true;
    }
    void reachingTheMan()
    {
        QFETCH(int, k);
        QFETCH(float, left);
        QFETCH(bool, loses);
        ScriptedGame g;
        g.started();
        // Slot 4 is not moved at level 1.
        place(g.s, 4, k, left);
        g.forms.names = {"Ann"};
        g.random.script({NoSpawn});

        g.game.timGame_Timer();

        QCOMPARE(count(g.forms.shown, GameOver), loses ? 1 : 0);
        QCOMPARE(g.s.picBad[4].Left, loses ? playfield::ParkedLeft : left);
        QCOMPARE(g.s.intBadType[4].value(), loses ? kind::Free : k);
    }

    // Only enemy boxes are tested: a boss at the man's feet is no loss.
    void bossNeverLoses()
    {
        ScriptedGame g;
        g.started();
        g.s.sngBossHealth[0] = 1;
        g.s.picBoss[0].Left = 0;
        g.s.sngBossHealth[9] = 2.5f;
        g.s.picBoss[9].Left = 700;
        g.random.script({NoSpawn});

        g.game.timGame_Timer();

        QVERIFY(g.forms.shown.empty());
        QCOMPARE(g.s.picBoss[0].Left, 0.0f);
        QCOMPARE(g.s.sngBossHealth[0], 1.0f);
    }

    // Several enemies at the man give one loss sequence and one score write.
    void twoEnemiesOneLoss()
    {
        ScriptedGame g;
        g.started();
        place(g.s, 1, kind::Bug, 500);
        place(g.s, 2, kind::Fly, 650);
        g.forms.names = {"Ann", "Bob"};
        g.random.script({NoSpawn});

        g.game.timGame_Timer();

        QCOMPARE(g.forms.shown, (std::vector<std::string>{GameOver, "ShowName", "ShowScores"}));
        QCOMPARE(g.files.writes, 1);
        QCOMPARE(g.forms.names.size(), std::size_t(1));
    }

    // The move comes at the end of a tick and the loss test at the start of
    // the next, so a bug that steps past the man loses one tick later. A
    // result that does not qualify asks for no name, but the score window
    // is still shown.
    void lossOneTickAfterTheMove()
    {
        ScriptedGame g;
        g.files.files["Scores.dat"] = "\"A\",9,1\r\n\"B\",9,1\r\n\"C\",9,1\r\n\"D\",9,1\r\n\"E\",9,1\r\n";
        g.started();
        place(g.s, 0, kind::Bug, 900);
        g.random.script({NoSpawn});
        g.game.timGame_Timer();
        QCOMPARE(g.s.picBad[0].Left, 700.0f);
        QVERIFY(g.forms.shown.empty());

        g.random.script({NoSpawn});
        g.game.timGame_Timer();
        QCOMPARE(g.forms.shown, (std::vector<std::string>{GameOver, "ShowScores"}));
        QCOMPARE(g.s.picBad[0].Left, playfield::ParkedLeft);
    }
};

QTEST_GUILESS_MAIN(Tick)
#include "unit_tick.moc"
