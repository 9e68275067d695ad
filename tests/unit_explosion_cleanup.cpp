// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <cstdio>

#include "support/compare_state.h"
#include "support/scripted_game.h"

namespace {

QByteArray exact(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

const Picture Explosion{"explode.bmp", nullptr};

// As the game stands after start-up, with a hit's explosion waiting to be
// swept and a time that a wave end would change.
ScriptedGame& readyToSweep(ScriptedGame& g, int level)
{
    g.started();
    g.s.intLevel = level;
    g.s.intTime = 77;
    g.s.timExplode.Enabled = true;
    return g;
}

} // namespace

class ExplosionCleanupTest : public QObject {
    Q_OBJECT

private slots:
    // On a busy field the sweep parks the destroyed enemy and the exploded
    // boss, switches itself off and leaves intCount at 11; nothing else in
    // the game changes, pictures included.
    void sweepChangesOnlyWhatExploded();

    // Which enemy boxes are parked: a free slot on the playfield (Left below
    // 7800), never a live enemy, never a box already off it.
    void enemyRule_data();
    void enemyRule();

    // Which boss slots are parked and cleared: an empty one wherever its box
    // is, an exploded one only while on the playfield, a damaged one never.
    void bossRule_data();
    void bossRule();

    // A boss wave ends (time 1) when the boss total, rounded to a whole
    // number at every step with halves to even, comes out 0; other levels
    // keep their time.
    void waveEnd_data();
    void waveEnd();

    // The last boss of level 10 blown up by its thirtieth hit: the sweep
    // ends the wave and the next tick welcomes the player to level 11.
    void lastBossHitEndsWaveAtNextTick();
};

void ExplosionCleanupTest::sweepChangesOnlyWhatExploded()
{
    ScriptedGame g;
    readyToSweep(g, 20);
    g.s.intBadType[2] = 0;
    g.s.picBad[2] = Box{3000, 2550, Explosion};
    g.s.intBadType[5] = 1;
    g.s.picBad[5] = Box{500, 2550, Picture{"bug.bmp", nullptr}};
    g.s.intBadType[6] = 2;
    g.s.picBad[6] = Box{4000, 2050, Picture{"fly.bmp", nullptr}};
    g.s.sngBossHealth[0] = 3.9999983f;
    g.s.picBoss[0] = Box{2000, 1500, Explosion};
    g.s.sngBossHealth[1] = 3.8999984f;
    g.s.picBoss[1] = Box{3000, 1500, Picture{"boss3.bmp", nullptr}};
    g.s.intPos = 7;
    g.s.intTotal = 3;
    GameState expected = g.s;

    g.game.timExplode_Timer();

    expected.picBad[2].Left = 8000;
    expected.picBoss[0].Left = 8000;
    expected.sngBossHealth[0] = 0;
    expected.timExplode.Enabled = false;
    expected.intCount = 11;
    COMPARE_STATE(g.s, expected);
    QVERIFY(g.pictures.loads.empty());
    QCOMPARE(g.random.taken, 0);
}

void ExplosionCleanupTest::enemyRule_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("kind");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("after");

    QTest::newRow("destroyed mid-field") << 3 << 0 << 3000.0f << 8000.0f;
    QTest::newRow("destroyed at the man") << 0 << 0 << 700.0f << 8000.0f;
    QTest::newRow("destroyed at the field's far edge") << 10 << 0 << 7799.0f << 8000.0f;
    QTest::newRow("free at 7800 counts as off the field") << 4 << 0 << 7800.0f << 7800.0f;
    QTest::newRow("parked box stays") << 10 << 0 << 8000.0f << 8000.0f;
    QTest::newRow("bug") << 1 << 1 << 3000.0f << 3000.0f;
    QTest::newRow("fly at the man") << 2 << 2 << 600.0f << 600.0f;
    QTest::newRow("cloud") << 3 << 3 << 6500.0f << 6500.0f;
    QTest::newRow("dropped bug") << 7 << 4 << 2000.0f << 2000.0f;
    QTest::newRow("dropped fly") << 8 << 5 << 1000.0f << 1000.0f;
    QTest::newRow("boss bomb in the last slot") << 10 << 9 << 4000.0f << 4000.0f;
    QTest::newRow("bug not yet on the field") << 0 << 1 << 7900.0f << 7900.0f;
}

void ExplosionCleanupTest::enemyRule()
{
    QFETCH(int, slot);
    QFETCH(int, kind);
    QFETCH(float, left);
    QFETCH(float, after);

    ScriptedGame g;
    readyToSweep(g, 3);
    g.s.intBadType[slot] = kind;
    g.s.picBad[slot].Left = left;

    g.game.timExplode_Timer();

    QCOMPARE(g.s.picBad[slot].Left, after);
    QCOMPARE(g.s.intBadType[slot].value(), kind);
}

void ExplosionCleanupTest::bossRule_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<float>("damage");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("damageAfter");
    QTest::addColumn<float>("leftAfter");

    QTest::newRow("hit 30 times") << 0 << 3.9999983f << 2000.0f << 0.0f << 8000.0f;
    QTest::newRow("hit 31 times, last slot") << 9 << 4.0999985f << 6000.0f << 0.0f << 8000.0f;
    QTest::newRow("hit 29 times stays") << 0 << 3.8999984f << 2000.0f << 3.8999984f << 2000.0f;
    QTest::newRow("new boss stays") << 5 << 1.0f << 4000.0f << 1.0f << 4000.0f;
    QTest::newRow("exactly at the explosion mark stays") << 2 << 3.99f << 3000.0f << 3.99f << 3000.0f;
    QTest::newRow("empty slot on the field parked") << 3 << 0.0f << 2500.0f << 0.0f << 8000.0f;
    QTest::newRow("empty slot beyond parking parked") << 9 << 0.0f << 9000.0f << 0.0f << 8000.0f;
    QTest::newRow("exploded at 7800 is off the field") << 1 << 4.0999985f << 7800.0f << 4.0999985f << 7800.0f;
    QTest::newRow("exploded and parked") << 1 << 3.9999983f << 8000.0f << 3.9999983f << 8000.0f;
}

void ExplosionCleanupTest::bossRule()
{
    QFETCH(int, slot);
    QFETCH(float, damage);
    QFETCH(float, left);
    QFETCH(float, damageAfter);
    QFETCH(float, leftAfter);

    ScriptedGame g;
    readyToSweep(g, 20);
    g.s.sngBossHealth[slot] = damage;
    g.s.picBoss[slot] = Box{left, 1500, Explosion};

    g.game.timExplode_Timer();

    QVERIFY2(g.s.sngBossHealth[slot] == damageAfter, "damage " + exact(g.s.sngBossHealth[slot]));
    QCOMPARE(g.s.picBoss[slot].Left, leftAfter);
    QCOMPARE(g.s.picBoss[slot].Picture, Explosion);
}

void ExplosionCleanupTest::waveEnd_data()
{
    QTest::addColumn<int>("level");
    // Damage and Left of boss slots 0, 1, ...; the rest are empty.
    QTest::addColumn<QList<float>>("damages");
    QTest::addColumn<QList<float>>("lefts");
    QTest::addColumn<int>("time");

    using F = QList<float>;
    QTest::newRow("level 10, its boss exploded") << 10 << F{3.9999983f} << F{2000} << 1;
    QTest::newRow("level 10, its boss hit 29 times") << 10 << F{3.8999984f} << F{2000} << 77;
    QTest::newRow("level 20, one exploded, one alive") << 20 << F{3.9999983f, 2.5999997f} << F{2000, 3000} << 77;
    QTest::newRow("level 20, both exploded") << 20 << F{3.9999983f, 4.0999985f} << F{2000, 3000} << 1;
    QTest::newRow("level 10, exploded boss off the field") << 10 << F{4.0999985f} << F{7800} << 77;
    QTest::newRow("level 100, no bosses left") << 100 << F{} << F{} << 1;
    QTest::newRow("level 30, last boss in slot 9 alive")
        << 30 << F{0, 0, 0, 0, 0, 0, 0, 0, 0, 1.1f} << F{8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 8000, 3000}
        << 77;
    QTest::newRow("level 25, not a boss level") << 25 << F{3.9999983f} << F{2000} << 77;
    QTest::newRow("level 110, not a boss level") << 110 << F{} << F{} << 77;
    QTest::newRow("level 0, not a boss level") << 0 << F{} << F{} << 77;
    // Rounded at every step: 0.5 rounds to the even 0, so two of them still
    // total 0, where a sum rounded once would be 1.
    QTest::newRow("halves round to even 0 each time") << 20 << F{0.5f, 0.5f} << F{2000, 3000} << 1;
    QTest::newRow("0.4 twice rounds to 0 each time") << 20 << F{0.4f, 0.4f} << F{2000, 3000} << 1;
    QTest::newRow("0.6 rounds up to 1") << 10 << F{0.6f} << F{2000} << 77;
}

void ExplosionCleanupTest::waveEnd()
{
    QFETCH(int, level);
    QFETCH(QList<float>, damages);
    QFETCH(QList<float>, lefts);
    QFETCH(int, time);

    ScriptedGame g;
    readyToSweep(g, level);
    for (int b = 0; b < damages.size(); ++b) {
        g.s.sngBossHealth[b] = damages[b];
        g.s.picBoss[b].Left = lefts[b];
    }

    g.game.timExplode_Timer();

    QCOMPARE(g.s.intTime.value(), time);
    QCOMPARE(g.s.intLevel.value(), level);
    QVERIFY(!g.s.timExplode.Enabled);
    QCOMPARE(g.s.intCount.value(), 11);
}

void ExplosionCleanupTest::lastBossHitEndsWaveAtNextTick()
{
    ScriptedGame g;
    readyToSweep(g, 10);
    g.s.timExplode.Enabled = false;
    g.s.sngBossHealth[0] = 1;
    g.s.picBoss[0] = Box{3000, 1500, Picture{"boss1.bmp", nullptr}};
    for (int hit = 1; hit <= 30; ++hit) {
        g.random.script({0.5f});
        g.game.picBoss_DragOver(0);
    }
    QVERIFY(g.s.timExplode.Enabled);

    g.game.timExplode_Timer();
    QCOMPARE(g.s.picBoss[0].Left, 8000.0f);
    QCOMPARE(g.s.sngBossHealth[0], 0.0f);
    QCOMPARE(g.s.intTime.value(), 1);

    // Level 11 looks at all eleven slots, one roll each; none of them spawns.
    for (int slot = 0; slot <= 10; ++slot)
        g.random.script({0.995f});
    g.game.timGame_Timer();
    QCOMPARE(g.s.intLevel.value(), 11);
    QCOMPARE(g.s.intTime.value(), 150);
    QCOMPARE(g.forms.shown, std::vector<std::string>{"MsgBox Congrats!: Welcome to level  11"});
    QVERIFY(g.random.draws.empty());
}

QTEST_GUILESS_MAIN(ExplosionCleanupTest)
#include "unit_explosion_cleanup.moc"
