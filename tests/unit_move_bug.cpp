// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QPointF>
#include <QtTest>

#include "doubles/placing.h"
#include "support/compare_state.h"
#include "support/scripted_game.h"
#include "support/verify_draws.h"

namespace {

constexpr int Slot = 2;

QList<float> repeated(float draw, int count) { return QList<float>(count, draw); }

} // namespace

class MoveBugTest : public QObject {
    Q_OBJECT

private slots:
    // Bugs and flies step left by the speed, right when it is negative, and
    // stay with speed 0; a fly also wobbles, and its first move after the
    // reset goes up. No draw is taken, only the re-seed.
    void walkerStepsBySpeed_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QPointF>("before");
        QTest::addColumn<QPointF>("after");
        QTest::newRow("bug") << kind::Bug << 200 << QPointF(5000, 2550) << QPointF(4800, 2550);
        QTest::newRow("bug, speed 0") << kind::Bug << 0 << QPointF(5000, 2550) << QPointF(5000, 2550);
        QTest::newRow("bug, negative speed") << kind::Bug << -150 << QPointF(5000, 2550) << QPointF(5150, 2550);
        QTest::newRow("fly") << kind::Fly << 384 << QPointF(5000, 2050) << QPointF(4616, 2000);
        QTest::newRow("fly, speed 0") << kind::Fly << 0 << QPointF(5000, 2050) << QPointF(5000, 2000);
        QTest::newRow("fly, negative speed") << kind::Fly << -100 << QPointF(5000, 2050) << QPointF(5100, 2000);
    }
    void walkerStepsBySpeed()
    {
        QFETCH(int, type);
        QFETCH(int, speed);
        QFETCH(QPointF, before);
        QFETCH(QPointF, after);
        ScriptedGame g;
        g.started();
        place(g.s, Slot, type, Single(before.x()), Single(before.y()));
        GameState expected = g.s;
        expected.picBad[Slot].Left = Single(after.x());
        expected.picBad[Slot].Top = Single(after.y());
        if (type == kind::Fly)
            expected.intFlap = 1;

        g.game.MoveBug(type, speed, Slot);

        QCOMPARE(g.s.picBad[Slot].Left, Single(after.x()));
        QCOMPARE(g.s.picBad[Slot].Top, Single(after.y()));
        QCOMPARE(int(g.random.seeds.size()), 1);
        QCOMPARE(g.random.taken, 0);
        COMPARE_STATE(g.s, expected);
    }

    // One phase for the wobble: four moves up, five down, then five up and
    // five down; always 50, whatever the speed.
    void flyWobblesFourUpFiveDownThenFiveAndFive()
    {
        ScriptedGame g;
        g.started();
        place(g.s, Slot, kind::Fly, 6000, 2050);
        const int phase[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6};
        const int top[]
            = {2000, 1950, 1900, 1850, 1900, 1950, 2000, 2050, 2100, 2050, 2000, 1950, 1900, 1850, 1900, 1950};
        for (int move = 0; move < 16; ++move) {
            g.game.MoveBug(kind::Fly, 300, Slot);
            QCOMPARE(g.s.intFlap.value(), phase[move]);
            QCOMPARE(g.s.picBad[Slot].Top, Single(top[move]));
            QCOMPARE(g.s.picBad[Slot].Left, Single(6000 - 300 * (move + 1)));
        }
    }

    // All flies share the phase, so a fly moved after another goes by the
    // phase that one left.
    void fliesShareOneWobblePhase()
    {
        ScriptedGame g;
        g.started();
        place(g.s, 1, kind::Fly, 6000, 2050);
        place(g.s, 2, kind::Fly, 6000, 2050);
        g.s.intFlap = 3;

        g.game.MoveBug(kind::Fly, 250, 1);
        g.game.MoveBug(kind::Fly, 250, 2);

        QCOMPARE(g.s.picBad[1].Top, 2000.0f);
        QCOMPARE(g.s.picBad[2].Top, 2100.0f);
        QCOMPARE(g.s.intFlap.value(), 5);
    }

    // Dropped bugs and bombs fall without walking, land on 2550 without
    // passing it, and walk from the next move; a bomb already lower walks at
    // its own height. Dropped flies walk while they sink to 2200.
    void fallsThenWalks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QList<QPointF>>("moves");
        const QList<QPointF> fallLandWalk{{5000, 1700}, {5000, 2550}, {4000, 2550}, {3000, 2550}};
        QTest::newRow("dropped bug") << kind::DroppedBug << 1000 << QPointF(5000, 700) << fallLandWalk;
        QTest::newRow("boss bomb") << kind::BossBomb << 1000 << QPointF(5000, 700) << fallLandWalk;
        QTest::newRow("dropped bug a twip above the ground")
            << kind::DroppedBug << 300 << QPointF(5000, 2549) << QList<QPointF>{{5000, 2550}, {4700, 2550}};
        QTest::newRow("dropped bug on the ground, speed 0")
            << kind::DroppedBug << 0 << QPointF(5000, 2550) << QList<QPointF>{{5000, 2550}};
        QTest::newRow("bomb below the ground")
            << kind::BossBomb << 500 << QPointF(5000, 2700) << QList<QPointF>{{4500, 2700}, {4000, 2700}};
        QTest::newRow("dropped fly lands in its first move")
            << kind::DroppedFly << 350 << QPointF(5000, 2000) << QList<QPointF>{{4650, 2200}, {4300, 2200}};
        QTest::newRow("dropped fly sinking")
            << kind::DroppedFly << 469 << QPointF(5000, 700)
            << QList<QPointF>{{4531, 1169}, {4062, 1638}, {3593, 2107}, {3124, 2200}, {2655, 2200}};
    }
    void fallsThenWalks()
    {
        QFETCH(int, type);
        QFETCH(int, speed);
        QFETCH(QPointF, start);
        QFETCH(QList<QPointF>, moves);
        ScriptedGame g;
        g.started();
        place(g.s, Slot, type, Single(start.x()), Single(start.y()));

        for (const QPointF& at : moves) {
            g.game.MoveBug(type, speed, Slot);
            QCOMPARE(g.s.picBad[Slot].Left, Single(at.x()));
            QCOMPARE(g.s.picBad[Slot].Top, Single(at.y()));
        }
        QCOMPARE(g.s.intBadType[Slot].value(), type);
    }

    // One roll picks the direction; that direction's limit is tested on the
    // position before the step, and when it fails the boss stays put rather
    // than trying another way. A step is 0..speed-1. Codes 6, 7 and 8 move
    // alike. Every position here leaves the other three directions open.
    void bossMovesOneWayByItsRoll_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<float>("roll");
        QTest::addColumn<QPointF>("before");
        QTest::addColumn<QList<float>>("stepDraw");
        QTest::addColumn<QPointF>("after");
        const QList<float> blocked;
        const QList<float> half{0.5f};
        QTest::newRow("left from 1421") << 6 << 0.0f << QPointF(1421, 1000) << half << QPointF(1121, 1000);
        QTest::newRow("left blocked at 1420") << 6 << 0.0f << QPointF(1420, 1000) << blocked << QPointF(1420, 1000);
        QTest::newRow("left, roll 24, longest step")
            << 7 << 0.245f << QPointF(3000, 1000) << QList<float>{0.99999994f} << QPointF(2401, 1000);
        QTest::newRow("left, step 0") << 6 << 0.1f << QPointF(3000, 1000) << QList<float>{0.0f} << QPointF(3000, 1000);
        QTest::newRow("right from 5499, past 5500") << 6 << 0.25f << QPointF(5499, 1000) << half << QPointF(5799, 1000);
        QTest::newRow("right blocked at 5500") << 8 << 0.495f << QPointF(5500, 1000) << blocked << QPointF(5500, 1000);
        QTest::newRow("up from 301") << 7 << 0.5f << QPointF(3000, 301) << half << QPointF(3000, 1);
        QTest::newRow("up blocked at 300") << 6 << 0.745f << QPointF(3000, 300) << blocked << QPointF(3000, 300);
        QTest::newRow("down from 1899") << 8 << 0.75f << QPointF(3000, 1899) << half << QPointF(3000, 2199);
        QTest::newRow("down blocked at 1900") << 6 << 0.995f << QPointF(3000, 1900) << blocked << QPointF(3000, 1900);
    }
    void bossMovesOneWayByItsRoll()
    {
        QFETCH(int, code);
        QFETCH(float, roll);
        QFETCH(QPointF, before);
        QFETCH(QList<float>, stepDraw);
        QFETCH(QPointF, after);
        ScriptedGame g;
        g.started();
        const int boss = 4;
        g.s.intCount = boss;
        g.s.sngBossHealth[boss] = 1;
        g.s.picBoss[boss].Left = Single(before.x());
        g.s.picBoss[boss].Top = Single(before.y());
        // The roll, the step if the way is open, then the bomb drop's rolls,
        // none of which drops.
        const QList<float> draws = QList<float>{roll} + stepDraw + repeated(0.5f, 11);
        g.random.script(draws);

        g.game.MoveBug(code, 600, boss);

        QCOMPARE(g.s.picBoss[boss].Left, Single(after.x()));
        QCOMPARE(g.s.picBoss[boss].Top, Single(after.y()));
        QCOMPARE(int(g.random.seeds.size()), 1);
        verifyAllDrawsTaken(g, draws.size());
        QCOMPARE(g.s.intPos.value(), 11);
    }

    // The drop runs after every move of a cloud or a boss, also when it did
    // not change place, and places its enemy at the dropper's new position.
    void dropFollowsEveryCloudAndBossMove_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("speed");
        QTest::addColumn<float>("startLeft");
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<int>("dropSlot");
        QTest::addColumn<int>("dropKind");
        QTest::addColumn<QPointF>("dropAt");
        // At level 2 a cloud drops into slots 0..2; slot 0 is its own.
        const QList<float> cloudDrops{0.5f, 0.005f, 0.25f, 0.5f, 0.5f};
        QTest::newRow("cloud, step 100") << kind::Cloud << 100 << 5000.0f << cloudDrops << 1 << kind::DroppedBug
                                         << QPointF(4900, 700);
        QTest::newRow("cloud, step 0") << kind::Cloud << 0 << 5000.0f << cloudDrops << 1 << kind::DroppedBug
                                       << QPointF(5000, 700);
        QTest::newRow("cloud, negative step")
            << kind::Cloud << -10 << 5000.0f << cloudDrops << 1 << kind::DroppedBug << QPointF(5010, 700);
        // The boss's roll, maybe its step, then a bomb into slot 0.
        const QList<float> bomb = QList<float>{0.005f, 0.5f} + repeated(0.5f, 10);
        QTest::newRow("boss, its way blocked")
            << kind::Boss << 600 << 1420.0f << QList<float>{0.0f} + bomb << 0 << kind::BossBomb << QPointF(1420, 1000);
        QTest::newRow("boss, step 0") << kind::Boss << 600 << 3000.0f << QList<float>{0.0f, 0.0f} + bomb << 0
                                      << kind::BossBomb << QPointF(3000, 1000);
    }
    void dropFollowsEveryCloudAndBossMove()
    {
        QFETCH(int, type);
        QFETCH(int, speed);
        QFETCH(float, startLeft);
        QFETCH(QList<float>, draws);
        QFETCH(int, dropSlot);
        QFETCH(int, dropKind);
        QFETCH(QPointF, dropAt);
        ScriptedGame g;
        g.started();
        g.s.intLevel = 2;
        g.s.intCount = 0;
        if (type == kind::Cloud) {
            place(g.s, 0, kind::Cloud, startLeft, 400);
        } else {
            g.s.sngBossHealth[0] = 1;
            g.s.picBoss[0].Left = startLeft;
            g.s.picBoss[0].Top = 1000;
        }
        g.random.script(draws);

        g.game.MoveBug(type, speed, 0);

        verifyAllDrawsTaken(g, draws.size());
        QCOMPARE(g.s.intBadType[dropSlot].value(), dropKind);
        QCOMPARE(g.s.picBad[dropSlot].Left, Single(dropAt.x()));
        QCOMPARE(g.s.picBad[dropSlot].Top, Single(dropAt.y()));
    }

    // A code that moves nothing still re-seeds, and changes nothing else.
    void otherCodesOnlyReseed_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("0") << 0;
        QTest::newRow("10") << 10;
        QTest::newRow("-1") << -1;
    }
    void otherCodesOnlyReseed()
    {
        QFETCH(int, code);
        ScriptedGame g;
        g.started();
        g.s.intCount = Slot;
        place(g.s, Slot, kind::Bug, 5000, 2550);
        g.s.sngBossHealth[Slot] = 1;
        g.s.picBoss[Slot].Left = 3000;
        const GameState before = g.s;

        g.game.MoveBug(code, 200, Slot);

        QCOMPARE(int(g.random.seeds.size()), 1);
        QCOMPARE(g.random.taken, 0);
        COMPARE_STATE(g.s, before);
    }
};

QTEST_GUILESS_MAIN(MoveBugTest)
#include "unit_move_bug.moc"
