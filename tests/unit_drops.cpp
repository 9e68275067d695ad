// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QPointF>
#include <QtTest>

#include "support/compare_state.h"
#include "support/scripted_game.h"
#include "support/verify_draws.h"

namespace {

// The droppers: a cloud in enemy slot Dropper and a boss in boss slot
// Dropper, with intCount naming that slot as the tick's pass does.
constexpr int Dropper = 5;
const QPointF CloudAt(4321, 400);
const QPointF BossAt(2345, 1777);
// Under the cloud: its Top plus its box's height.
constexpr Single UnderCloud = 700;

enum class From { Cloud, Boss };

void setUp(ScriptedGame& g, int level)
{
    g.started();
    GameState& s = g.s;
    s.intLevel = level;
    s.intCount = Dropper;
    s.intBadType[Dropper] = kind::Cloud;
    s.picBad[Dropper].Left = Single(CloudAt.x());
    s.picBad[Dropper].Top = Single(CloudAt.y());
    s.sngBossHealth[Dropper] = 1;
    s.picBoss[Dropper].Left = Single(BossAt.x());
    s.picBoss[Dropper].Top = Single(BossAt.y());
}

void verifyAt(const Box& box, QPointF at)
{
    QCOMPARE(box.Left, Single(at.x()));
    QCOMPARE(box.Top, Single(at.y()));
}

} // namespace

Q_DECLARE_METATYPE(From)

class DropsTest : public QObject {
    Q_OBJECT

private slots:
    // A cloud drops only into the slots its level spawns into, rolls for
    // every one of them, occupied or not, and puts everything it drops at
    // one spot under itself; intPos ends one past the last slot.
    void cloudDropsIntoTheLevelsSlots_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("last");
        QTest::newRow("level 0: none") << 0 << -1;
        QTest::newRow("level 1: slot 0") << 1 << 0;
        QTest::newRow("level 2") << 2 << 2;
        QTest::newRow("level 3") << 3 << 4;
        QTest::newRow("level 4") << 4 << 6;
        QTest::newRow("level 5: never 9 and 10") << 5 << 8;
        QTest::newRow("level 6: all") << 6 << 10;
        QTest::newRow("level 7") << 7 << 10;
        QTest::newRow("level 55") << 55 << 10;
    }
    void cloudDropsIntoTheLevelsSlots()
    {
        QFETCH(int, level);
        QFETCH(int, last);
        ScriptedGame g;
        g.started();
        g.s.intLevel = level;
        // The cloud sits in slot 0, so that slot is rolled for but not free.
        g.s.intCount = 0;
        g.s.intBadType[0] = kind::Cloud;
        g.s.picBad[0].Left = Single(CloudAt.x());
        g.s.picBad[0].Top = Single(CloudAt.y());
        const GameState before = g.s;
        QList<float> draws;
        for (int slot = 0; slot <= last; ++slot) {
            draws << 0.0f;
            if (slot > 0)
                draws << (slot % 2 ? 0.25f : 0.75f) << 0.5f;
        }
        g.random.script(draws);

        g.game.Cloud();

        verifyAllDrawsTaken(g, draws.size());
        for (int slot = 1; slot <= 10; ++slot) {
            if (slot <= last) {
                QCOMPARE(g.s.intBadType[slot].value(), slot % 2 ? kind::DroppedBug : kind::DroppedFly);
                verifyAt(g.s.picBad[slot], QPointF(CloudAt.x(), UnderCloud));
            } else {
                QCOMPARE(g.s.intBadType[slot], before.intBadType[slot]);
                COMPARE_STATE(g.s.picBad[slot], before.picBad[slot]);
            }
        }
        QCOMPARE(g.s.intPos.value(), last + 1);
        QCOMPARE(g.s.intCount.value(), 0);
    }

    // A boss bombs every enemy slot it finds free, whatever the level, all at
    // its own top-left corner; intPos ends at 11.
    void bossBombsAnyFreeSlotAtAnyLevel()
    {
        ScriptedGame g;
        setUp(g, 1);
        QList<float> draws;
        for (int slot = 0; slot <= 10; ++slot) {
            draws << 0.0f;
            if (slot != Dropper)
                draws << 0.5f;
        }
        g.random.script(draws);

        g.game.Boss();

        verifyAllDrawsTaken(g, draws.size());
        for (int slot = 0; slot <= 10; ++slot) {
            if (slot == Dropper)
                continue;
            QCOMPARE(g.s.intBadType[slot].value(), kind::BossBomb);
            verifyAt(g.s.picBad[slot], BossAt);
            QCOMPARE(g.s.picBad[slot].Picture.file, std::string("bossbomb.bmp"));
        }
        QCOMPARE(g.s.sngBossHealth[Dropper], 1.0f);
        QCOMPARE(g.s.intPos.value(), 11);
        QCOMPARE(g.s.intCount.value(), Dropper);
    }

    // A drop needs a roll below 9 (cloud) or 3 (boss) and a slot that is
    // empty and beyond 7800; a bombed enemy still on screen is not free. The
    // cloud's kind draw is taken only when it drops.
    void dropNeedsALowRollAndAFreeSlot_data()
    {
        QTest::addColumn<From>("dropper");
        QTest::addColumn<float>("roll");
        QTest::addColumn<float>("slotLeft");
        QTest::addColumn<int>("slotKind");
        QTest::addColumn<bool>("drops");
        QTest::newRow("cloud, roll 8") << From::Cloud << 0.085f << 8000.0f << 0 << true;
        QTest::newRow("cloud, roll 9") << From::Cloud << 0.095f << 8000.0f << 0 << false;
        QTest::newRow("boss, roll 2") << From::Boss << 0.025f << 8000.0f << 0 << true;
        QTest::newRow("boss, roll 3") << From::Boss << 0.035f << 8000.0f << 0 << false;
        QTest::newRow("cloud, slot at 7800") << From::Cloud << 0.0f << 7800.0f << 0 << false;
        QTest::newRow("cloud, slot at 7801") << From::Cloud << 0.0f << 7801.0f << 0 << true;
        QTest::newRow("cloud, parked bug") << From::Cloud << 0.0f << 8000.0f << kind::Bug << false;
        QTest::newRow("cloud, explosion on screen") << From::Cloud << 0.0f << 3000.0f << 0 << false;
        QTest::newRow("boss, slot at 7800") << From::Boss << 0.0f << 7800.0f << 0 << false;
        QTest::newRow("boss, slot at 7801") << From::Boss << 0.0f << 7801.0f << 0 << true;
        QTest::newRow("boss, parked bomb") << From::Boss << 0.0f << 8000.0f << kind::BossBomb << false;
    }
    void dropNeedsALowRollAndAFreeSlot()
    {
        QFETCH(From, dropper);
        QFETCH(float, roll);
        QFETCH(float, slotLeft);
        QFETCH(int, slotKind);
        QFETCH(bool, drops);
        // At level 1 a cloud looks at slot 0 only; the boss looks at all, and
        // the other ten rolls drop nothing.
        ScriptedGame g;
        setUp(g, 1);
        g.s.picBad[0].Left = slotLeft;
        g.s.intBadType[0] = slotKind;
        const Box before = g.s.picBad[0];
        QList<float> draws{roll};
        if (drops)
            draws << (dropper == From::Cloud ? QList<float>{0.25f, 0.5f} : QList<float>{0.5f});
        if (dropper == From::Boss)
            draws << QList<float>(10, 0.5f);
        g.random.script(draws);

        if (dropper == From::Cloud)
            g.game.Cloud();
        else
            g.game.Boss();

        verifyAllDrawsTaken(g, draws.size());
        if (drops) {
            QCOMPARE(g.s.intBadType[0].value(), dropper == From::Cloud ? kind::DroppedBug : kind::BossBomb);
            verifyAt(g.s.picBad[0], dropper == From::Cloud ? QPointF(CloudAt.x(), UnderCloud) : BossAt);
        } else {
            QCOMPARE(g.s.intBadType[0].value(), slotKind);
            COMPARE_STATE(g.s.picBad[0], before);
        }
    }

    // The kind draw r gives a dropped bug below one half and a dropped fly
    // from there on, with the matching picture.
    void cloudDropKind_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("file");
        QTest::newRow("0") << 0.0f << kind::DroppedBug << "bug.bmp";
        QTest::newRow("just below one half") << 0.49999997f << kind::DroppedBug << "bug.bmp";
        QTest::newRow("one half") << 0.5f << kind::DroppedFly << "fly.bmp";
        QTest::newRow("just below 1") << 0.99999994f << kind::DroppedFly << "fly.bmp";
    }
    void cloudDropKind()
    {
        QFETCH(float, r);
        QFETCH(int, expected);
        QFETCH(QString, file);
        ScriptedGame g;
        setUp(g, 1);
        g.random.script({0.0f, r, 0.5f});

        g.game.Cloud();

        QCOMPARE(g.random.taken, 3);
        QCOMPARE(g.s.intNewType.value(), expected);
        QCOMPARE(g.s.intBadType[0].value(), expected);
        QCOMPARE(QString::fromStdString(g.s.picBad[0].Picture.file), file);
    }

    // A drop whose picture cannot be loaded ends the search at its slot:
    // intPos stays there and the later slots are not rolled for.
    void failingDropEndsTheSearch_data()
    {
        QTest::addColumn<From>("dropper");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<int>("left");
        QTest::newRow("cloud") << From::Cloud << "fly.bmp" << QList<float>{0.5f, 0.5f, 0.0f, 0.75f, 0.5f, 0.0f, 0.0f}
                               << 2;
        QTest::newRow("boss") << From::Boss << "bossbomb.bmp"
                              << QList<float>{0.5f, 0.5f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}
                              << 8;
    }
    void failingDropEndsTheSearch()
    {
        QFETCH(From, dropper);
        QFETCH(QString, file);
        QFETCH(QList<float>, draws);
        QFETCH(int, left);
        ScriptedGame g;
        setUp(g, 3);
        g.pictures.missing.insert(file.toStdString());
        g.random.script(draws);

        try {
            if (dropper == From::Cloud)
                g.game.Cloud();
            else
                g.game.Boss();
            QFAIL("the picture's error did not reach the caller");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), int(RuntimeError::FileNotFound));
        }
        QCOMPARE(g.s.intPos.value(), 2);
        QCOMPARE(g.random.draws.size(), std::size_t(left));
        for (int slot = 3; slot <= 10; ++slot)
            QCOMPARE(g.s.intBadType[slot].value(), slot == Dropper ? kind::Cloud : kind::Free);
    }
};

QTEST_GUILESS_MAIN(DropsTest)
#include "unit_drops.moc"
