// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <optional>

#include <QPointF>
#include <QtTest>

#include "doubles/placing.h"
#include "runtime/conversions.h"
#include "support/compare_state.h"
#include "support/scripted_game.h"
#include "support/verify_draws.h"

namespace {

// A game at a level with time to spare, so a tick neither advances the
// level nor, with every box beyond the man, loses: the tick's last step, the
// schedule, is all that happens to the slots.
void setUp(ScriptedGame& g, int level)
{
    g.started();
    g.s.intLevel = level;
    g.s.intTime = 100;
}

void fillWithBugs(GameState& s, Single left)
{
    for (int slot = 0; slot <= 10; ++slot)
        place(s, slot, kind::Bug, left, 2550);
}

Single startTop(int type)
{
    switch (type) {
    case kind::Fly: return 2050;
    case kind::Cloud: return 400;
    case kind::DroppedFly: return 2200;
    default: return 2550;
    }
}

QList<float> rolls(int count) { return QList<float>(count, 0.5f); }

} // namespace

class ScheduleTest : public QObject {
    Q_OBJECT

private slots:
    // The slots a level looks at each get a roll and move; the others are
    // neither rolled for nor moved.
    void levelLooksAtItsSlots_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("bugStep");
        QTest::newRow("level 1") << 1 << 0 << 200;
        QTest::newRow("level 2") << 2 << 2 << 200;
        QTest::newRow("level 3") << 3 << 4 << 250;
        QTest::newRow("level 4: never 7 to 10") << 4 << 6 << 250;
        QTest::newRow("level 5") << 5 << 8 << 250;
        QTest::newRow("level 6") << 6 << 10 << 250;
        QTest::newRow("level 7") << 7 << 10 << 270;
        QTest::newRow("level 11") << 11 << 10 << 310;
        QTest::newRow("level 99") << 99 << 10 << 1190;
    }
    void levelLooksAtItsSlots()
    {
        QFETCH(int, level);
        QFETCH(int, last);
        QFETCH(int, bugStep);
        ScriptedGame g;
        setUp(g, level);
        fillWithBugs(g.s, 5000);
        g.random.script(rolls(last + 1));

        g.game.timGame_Timer();

        verifyAllDrawsTaken(g, last + 1);
        for (int slot = 0; slot <= 10; ++slot)
            QCOMPARE(g.s.picBad[slot].Left, Single(slot <= last ? 5000 - bugStep : 5000));
    }

    // A free slot parked beyond 7800 fills on a roll below 25, with a kind
    // drawn from 1..2 at levels 2 and 3 and 1..3 from level 4 on (always a
    // bug at level 1), and takes its first step in the same tick.
    void freeSlotFillsAndMovesAtOnce_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<float>("slotLeft");
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QPointF>("at");
        QTest::newRow("level 1, roll 24")
            << 1 << 8000.0f << QList<float>{0.245f, 0.0f} << kind::Bug << QPointF(4800, 2550);
        QTest::newRow("level 1, roll 25") << 1 << 8000.0f << QList<float>{0.25f} << kind::Free << QPointF(8000, 3120);
        QTest::newRow("level 1, slot at 7800")
            << 1 << 7800.0f << QList<float>{0.0f} << kind::Free << QPointF(7800, 3120);
        QTest::newRow("level 2, roll 24: bug")
            << 2 << 8000.0f << QList<float>{0.245f, 0.49f, 0.0f} + rolls(2) << kind::Bug << QPointF(4800, 2550);
        QTest::newRow("level 2, roll 25")
            << 2 << 8000.0f << QList<float>{0.25f} + rolls(2) << kind::Free << QPointF(8000, 3120);
        QTest::newRow("level 2, slot at 7801")
            << 2 << 7801.0f << QList<float>{0.0f, 0.0f, 0.0f} + rolls(2) << kind::Bug << QPointF(4800, 2550);
        QTest::newRow("level 3: fly") << 3 << 8000.0f << QList<float>{0.1f, 0.5f, 0.0f} + rolls(4) << kind::Fly
                                      << QPointF(4700, 2000);
        QTest::newRow("level 4: bug") << 4 << 8000.0f << QList<float>{0.1f, 0.33f, 0.0f} + rolls(6) << kind::Bug
                                      << QPointF(4750, 2550);
        QTest::newRow("level 4: fly") << 4 << 8000.0f << QList<float>{0.1f, 0.34f, 0.0f} + rolls(6) << kind::Fly
                                      << QPointF(4700, 2000);
        // A new cloud's first step is followed by its drop, which rolls for
        // the level's slots.
        QTest::newRow("level 4: cloud") << 4 << 8000.0f << QList<float>{0.1f, 0.67f, 0.0f} + rolls(7) + rolls(6)
                                        << kind::Cloud << QPointF(4900, 400);
        QTest::newRow("level 7: cloud") << 7 << 8000.0f << QList<float>{0.1f, 0.99999994f, 0.0f} + rolls(11) + rolls(10)
                                        << kind::Cloud << QPointF(4907, 400);
        QTest::newRow("level 7, explosion on screen")
            << 7 << 3000.0f << QList<float>{0.0f} + rolls(10) << kind::Free << QPointF(3000, 3120);
    }
    void freeSlotFillsAndMovesAtOnce()
    {
        QFETCH(int, level);
        QFETCH(float, slotLeft);
        QFETCH(QList<float>, draws);
        QFETCH(int, expected);
        QFETCH(QPointF, at);
        ScriptedGame g;
        setUp(g, level);
        fillWithBugs(g.s, 6000);
        place(g.s, 0, kind::Free, slotLeft, 3120);
        g.random.script(draws);

        g.game.timGame_Timer();

        verifyAllDrawsTaken(g, draws.size());
        QCOMPARE(g.s.intBadType[0].value(), expected);
        QCOMPARE(g.s.picBad[0].Left, Single(at.x()));
        QCOMPARE(g.s.picBad[0].Top, Single(at.y()));
    }

    // Each kind's step at each level; a kind the level does not list stands
    // still without being moved at all (no re-seed, no cloud drop), while a
    // step of 0 is still a move.
    void kindStepsByLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("draws");
        struct Row {
            int level;
            int looked;
            int cloudLooks;
            std::optional<int> steps[6];
        };
        const Row rows[] = {
            {1, 1, 1, {200, {}, {}, {}, {}, {}}},
            {2, 3, 3, {200, 250, {}, {}, {}, {}}},
            {3, 5, 5, {250, 300, {}, {}, {}, {}}},
            {4, 7, 7, {250, 300, 100, 300, 350, {}}},
            {6, 11, 11, {250, 300, 100, 300, 350, {}}},
            {7, 11, 11, {270, 384, 93, 405, 469, {}}},
            {10, 0, 11, {300, 420, 90, 450, 520, 500}},
            {50, 0, 11, {700, 900, 50, 1050, 1200, 1100}},
            {99, 11, 11, {1190, 1488, 1, 1785, 2033, {}}},
            {100, 0, 11, {1200, 1500, 0, 1800, 2050, 1850}},
            {110, 11, 11, {1300, 1620, -10, 1950, 2220, {}}},
        };
        const int kinds[] = {kind::Bug, kind::Fly, kind::Cloud, kind::DroppedBug, kind::DroppedFly, kind::BossBomb};
        const char* names[] = {"bug", "fly", "cloud", "dropped bug", "dropped fly", "boss bomb"};
        for (const Row& row : rows)
            for (int k = 0; k < 6; ++k) {
                const bool moved = row.steps[k].has_value();
                const int draws = row.looked + (kinds[k] == kind::Cloud && moved ? row.cloudLooks : 0);
                QTest::addRow("level %d, %s", row.level, names[k])
                    << row.level << kinds[k] << moved << row.steps[k].value_or(0) << draws;
            }
    }
    void kindStepsByLevel()
    {
        QFETCH(int, level);
        QFETCH(int, type);
        QFETCH(bool, moved);
        QFETCH(int, step);
        QFETCH(int, draws);
        ScriptedGame g;
        setUp(g, level);
        place(g.s, 0, type, 5000, startTop(type));
        g.random.script(rolls(draws));

        g.game.timGame_Timer();

        verifyAllDrawsTaken(g, draws);
        QCOMPARE(g.s.picBad[0].Left, Single(5000 - step));
        QCOMPARE(int(g.random.seeds.size()), moved ? 2 : 1);
        if (!moved)
            QCOMPARE(g.s.picBad[0].Top, startTop(type));
    }

    // Bosses move only in boss waves, with step L x 10 + 500, while their
    // damage rounds to at most 8 after adding 5 (halves to even): above 3.5
    // a boss stands and drops nothing.
    void bossMovesInWavesWhileLittleDamaged_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<float>("damage");
        QTest::addColumn<int>("step");
        QTest::newRow("level 10, fresh") << 10 << 1.0f << 600;
        QTest::newRow("level 50, fresh") << 50 << 1.0f << 1000;
        QTest::newRow("level 100, fresh") << 100 << 1.0f << 1500;
        QTest::newRow("damage 1.4") << 10 << 1.4f << 600;
        QTest::newRow("damage 2") << 10 << 2.0f << 600;
        QTest::newRow("damage 3") << 10 << 3.0f << 600;
        QTest::newRow("damage 3.5") << 10 << 3.5f << 600;
        QTest::newRow("damage 3.501") << 10 << 3.501f << 0;
        QTest::newRow("damage 3.6") << 10 << 3.6f << 0;
        QTest::newRow("exploded, damage 4") << 10 << 4.0f << 0;
        QTest::newRow("no boss") << 10 << 0.0f << 0;
        QTest::newRow("level 9") << 9 << 1.0f << 0;
        QTest::newRow("level 11") << 11 << 1.0f << 0;
        QTest::newRow("level 110") << 110 << 1.0f << 0;
    }
    void bossMovesInWavesWhileLittleDamaged()
    {
        QFETCH(int, level);
        QFETCH(float, damage);
        QFETCH(int, step);
        ScriptedGame g;
        setUp(g, level);
        g.s.sngBossHealth[3] = damage;
        g.s.picBoss[3].Left = 3000;
        g.s.picBoss[3].Top = 1000;
        const GameState before = g.s;
        // Outside the waves the schedule rolls for eleven slots; a moving
        // boss rolls left, takes half a step and rolls for its bombs.
        QList<float> draws = isBossLevel(level) ? QList<float>{} : rolls(11);
        if (step)
            draws << 0.0f << 0.5f << rolls(11);
        g.random.script(draws);

        g.game.timGame_Timer();

        verifyAllDrawsTaken(g, draws.size());
        QCOMPARE(g.s.picBoss[3].Left, Single(3000 - step / 2));
        QCOMPARE(g.s.sngBossHealth[3], damage);
        COMPARE_STATE(g.s.intBadType, before.intBadType);
        COMPARE_STATE(g.s.picBad, before.picBad);
    }

    // A boss wave lets nothing new in: free parked slots are not even rolled for.
    void bossWaveSpawnsNothing()
    {
        ScriptedGame g;
        setUp(g, 30);
        const GameState before = g.s;

        g.game.timGame_Timer();

        QCOMPARE(g.random.taken, 0);
        COMPARE_STATE(g.s.intBadType, before.intBadType);
        COMPARE_STATE(g.s.picBad, before.picBad);
    }

    // At level 0 and below nothing is rolled, created or moved; only the
    // tick's own countdown and captions change.
    void noLevelNoSchedule_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("0") << 0;
        QTest::newRow("-5") << -5;
    }
    void noLevelNoSchedule()
    {
        QFETCH(int, level);
        ScriptedGame g;
        setUp(g, level);
        place(g.s, 1, kind::Bug, 5000, 2550);
        place(g.s, 2, kind::Cloud, 5000, 400);
        g.s.sngBossHealth[0] = 1;
        g.s.picBoss[0].Left = 3000;
        GameState expected = g.s;
        expected.intTime = 99;
        expected.intCount = 11;
        expected.fraGameCaption = {texts::Level, Str(Integer(level))};
        expected.lblTimeCaption = {texts::TimeLeft, " 99"};

        g.game.timGame_Timer();

        QCOMPARE(int(g.random.seeds.size()), 1);
        QCOMPARE(g.random.taken, 0);
        COMPARE_STATE(g.s, expected);
    }

    // The pass runs in rising slot order with intCount as the slot: what a
    // cloud drops starts under that cloud, and moves in this tick when its
    // slot comes later than the cloud's, in the next tick when earlier.
    void droppedEnemyMovesWhenItsSlotComes()
    {
        ScriptedGame g;
        setUp(g, 7);
        fillWithBugs(g.s, 6000);
        place(g.s, 1, kind::Free, 8000, 3000);
        place(g.s, 3, kind::Cloud, 5000, 400);
        place(g.s, 5, kind::Free, 8000, 3000);
        // Rolls for slots 0 to 3, then the cloud's drop: dropped bugs into
        // slots 1 and 5, then rolls for slots 4 to 10.
        QList<float> drop;
        for (int slot = 0; slot <= 10; ++slot)
            drop << (slot == 1 || slot == 5 ? QList<float>{0.0f, 0.25f, 0.5f} : QList<float>{0.5f});
        const QList<float> draws = rolls(4) + drop + rolls(7);
        g.random.script(draws);

        g.game.timGame_Timer();

        verifyAllDrawsTaken(g, draws.size());
        QCOMPARE(g.s.picBad[3].Left, 4907.0f);
        QCOMPARE(g.s.intBadType[1].value(), kind::DroppedBug);
        QCOMPARE(g.s.picBad[1].Left, 4907.0f);
        QCOMPARE(g.s.picBad[1].Top, 700.0f);
        QCOMPARE(g.s.intBadType[5].value(), kind::DroppedBug);
        QCOMPARE(g.s.picBad[5].Left, 4907.0f);
        QCOMPARE(g.s.picBad[5].Top, 1105.0f);
    }

    // In a wave each boss bombs from its own position during its own move;
    // a bomb in a later enemy slot falls in this tick, one in an earlier slot
    // waits for the next.
    void eachBossBombsFromItsOwnPlace()
    {
        ScriptedGame g;
        setUp(g, 20);
        g.s.sngBossHealth[0] = 1;
        g.s.picBoss[0].Left = 3000;
        g.s.picBoss[0].Top = 1000;
        g.s.sngBossHealth[1] = 1;
        g.s.picBoss[1].Left = 4000;
        g.s.picBoss[1].Top = 1200;
        auto bombInto = [](int target) {
            QList<float> draws;
            for (int slot = 0; slot <= 10; ++slot)
                draws << (slot == target ? QList<float>{0.0f, 0.5f} : QList<float>{0.5f});
            return draws;
        };
        // Each boss rolls down and takes a step of 0, then bombs.
        const QList<float> draws = QList<float>{0.995f, 0.0f} + bombInto(5) + QList<float>{0.995f, 0.0f} + bombInto(0);
        g.random.script(draws);

        g.game.timGame_Timer();

        verifyAllDrawsTaken(g, draws.size());
        QCOMPARE(g.s.intBadType[5].value(), kind::BossBomb);
        QCOMPARE(g.s.picBad[5].Left, 3000.0f);
        QCOMPARE(g.s.picBad[5].Top, 1650.0f);
        QCOMPARE(g.s.intBadType[0].value(), kind::BossBomb);
        QCOMPARE(g.s.picBad[0].Left, 4000.0f);
        QCOMPARE(g.s.picBad[0].Top, 1200.0f);
    }
};

QTEST_GUILESS_MAIN(ScheduleTest)
#include "unit_schedule.moc"
