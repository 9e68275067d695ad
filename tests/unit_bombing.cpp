// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <cstdio>

#include "support/compare_state.h"
#include "support/scripted_game.h"

namespace {

// A float as its shortest exact form, for failure messages: QCOMPARE on
// floats is fuzzy and would hide a counter that is off by one ulp.
QByteArray exact(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

QStringList toList(const std::vector<std::string>& items)
{
    QStringList list;
    for (const auto& item : items)
        list << QString::fromStdString(item);
    return list;
}

// A jolt of 0: Int(0.5 x 1000) - 500.
constexpr float NoJolt = 0.5f;

// A boss fresh from creation in boss slot b, in the middle of the field.
void placeNewBoss(ScriptedGame& g, int b)
{
    g.s.sngBossHealth[b] = 1;
    g.s.picBoss[b].Left = 3000;
    g.s.picBoss[b].Top = 1500;
    g.s.picBoss[b].Picture = Picture{"boss1.bmp", nullptr};
}

// A new boss in slot b that has taken the given number of hits, none of
// which jolted it.
void newBossHit(ScriptedGame& g, int b, int hits)
{
    g.started();
    placeNewBoss(g, b);
    for (int i = 0; i < hits; ++i) {
        g.random.script({NoJolt});
        g.game.picBoss_DragOver(b);
    }
}

} // namespace

class BombingTest : public QObject {
    Q_OBJECT

private slots:
    // A hit on an enemy box destroys whatever is there, without looking:
    // the slot is freed, the box shows the explosion where it stands and the
    // clean-up is switched on. Hitting an explosion again does it all again.
    void enemyHitDestroysWithoutTestingFirst_data();
    void enemyHitDestroysWithoutTestingFirst();

    // The explosion picture cannot be loaded: the error reaches the caller
    // with the slot already freed, the old picture kept, the timer still off.
    void enemyHitWithMissingPictureFreesSlotThenFails();

    // The counter after each hit on a new boss, exact to the bit, the files
    // the hit loads in order, the picture it leaves, whether it switches the
    // clean-up on, and the code the boss then moves by: 6 new, 7 after 5 to
    // 15 hits, 8 after 16 to 25, standing still (9) from 26 on. Hits 5 and 15
    // are the ties 6.5 and 7.5 in Single arithmetic.
    void bossHitTable_data();
    void bossHitTable();

    // One draw per hit throws the boss -500..+499 twips sideways, kept within
    // 1420..6000; Top and everything else stay.
    void bossJolt_data();
    void bossJolt();

    // A boss picture that cannot be loaded ends the hit there: the damage and
    // the jolt are done, later pictures and the timer are not.
    void bossHitWithMissingPictureStopsThere_data();
    void bossHitWithMissingPictureStopsThere();
};

void BombingTest::enemyHitDestroysWithoutTestingFirst_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("picture");

    QTest::newRow("bug") << 0 << 1 << "bug.bmp";
    QTest::newRow("fly") << 5 << 2 << "fly.bmp";
    QTest::newRow("cloud") << 3 << 3 << "cloud.bmp";
    QTest::newRow("dropped bug") << 7 << 4 << "bug.bmp";
    QTest::newRow("dropped fly") << 9 << 5 << "fly.bmp";
    QTest::newRow("boss bomb") << 10 << 9 << "bossbomb.bmp";
    QTest::newRow("explosion still on the field") << 4 << 0 << "explode.bmp";
}

void BombingTest::enemyHitDestroysWithoutTestingFirst()
{
    QFETCH(int, slot);
    QFETCH(int, kind);
    QFETCH(QString, picture);

    ScriptedGame g;
    g.started();
    g.s.intBadType[slot] = kind;
    g.s.picBad[slot] = Box{2345, 2550, Picture{picture.toStdString(), nullptr}};
    GameState expected = g.s;

    g.game.picBad_DragOver(slot);

    expected.intBadType[slot] = 0;
    expected.picBad[slot].Picture = Picture{"explode.bmp", nullptr};
    expected.timExplode.Enabled = true;
    COMPARE_STATE(g.s, expected);
    QCOMPARE(toList(g.pictures.loads), QStringList{"explode.bmp"});
    QCOMPARE(g.random.taken, 0);
}

void BombingTest::enemyHitWithMissingPictureFreesSlotThenFails()
{
    ScriptedGame g;
    g.started();
    g.s.intBadType[6] = 2;
    g.s.picBad[6] = Box{3000, 2050, Picture{"fly.bmp", nullptr}};
    g.pictures.missing.insert("explode.bmp");

    try {
        g.game.picBad_DragOver(6);
        QFAIL("the missing picture raised no error");
    } catch (const RuntimeError& e) {
        QCOMPARE(e.number(), int(RuntimeError::FileNotFound));
        QCOMPARE(e.file(), std::string("explode.bmp"));
    }
    QCOMPARE(g.s.intBadType[6].value(), 0);
    QCOMPARE(g.s.picBad[6].Picture.file, std::string("fly.bmp"));
    QCOMPARE(g.s.picBad[6].Left, 3000.0f);
    QVERIFY(!g.s.timExplode.Enabled);
}

void BombingTest::bossHitTable_data()
{
    QTest::addColumn<int>("hit");
    QTest::addColumn<float>("counter");
    QTest::addColumn<QStringList>("loads");
    QTest::addColumn<bool>("explodes");
    QTest::addColumn<int>("code");

    // Each sum is formed in double and stored as a Single, so the counter
    // drifts away from the decimal tenths.
    // clang-format off
    const float counters[31] = {
        1.1f,       1.2f,       1.3000001f, 1.4000001f, 1.5000001f, 1.6000001f, 1.7000002f, 1.8000002f,
        1.9000002f, 2.0000002f, 2.1000001f, 2.2f,       2.3f,       2.3999999f, 2.4999998f, 2.5999997f,
        2.6999996f, 2.7999995f, 2.8999994f, 2.9999993f, 3.0999992f, 3.199999f,  3.299999f,  3.399999f,
        3.4999988f, 3.5999987f, 3.6999986f, 3.7999985f, 3.8999984f, 3.9999983f, 4.0999985f,
    };
    // clang-format on
    for (int hit = 1; hit <= 31; ++hit) {
        QStringList loads;
        if (hit >= 10 && hit <= 20)
            loads << "boss2.bmp";
        if (hit >= 20 && hit <= 30)
            loads << "boss3.bmp";
        if (hit >= 30)
            loads << "explode.bmp";
        const int code = hit < 5 ? 6 : hit <= 15 ? 7 : hit <= 25 ? 8 : 9;
        QTest::addRow("hit %d", hit) << hit << counters[hit - 1] << loads << (hit >= 30) << code;
    }
}

void BombingTest::bossHitTable()
{
    QFETCH(int, hit);
    QFETCH(float, counter);
    QFETCH(QStringList, loads);
    QFETCH(bool, explodes);
    QFETCH(int, code);

    const int b = 4;
    ScriptedGame g;
    newBossHit(g, b, hit - 1);
    const std::string pictureBefore = g.s.picBoss[b].Picture.file;
    g.pictures.loads.clear();
    g.s.timExplode.Enabled = false;

    g.random.script({NoJolt});
    g.game.picBoss_DragOver(b);

    QVERIFY2(
        g.s.sngBossHealth[b] == counter, "counter " + exact(g.s.sngBossHealth[b]) + ", expected " + exact(counter));
    QCOMPARE(toList(g.pictures.loads), loads);
    const std::string pictureAfter = loads.isEmpty() ? pictureBefore : loads.last().toStdString();
    QCOMPARE(g.s.picBoss[b].Picture.file, pictureAfter);
    QCOMPARE(g.s.timExplode.Enabled, explodes);
    QCOMPARE(bossMoveCode(g.s.sngBossHealth[b]).value(), code);
}

void BombingTest::bossJolt_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("draw");
    QTest::addColumn<float>("after");

    QTest::newRow("-500 below the lowest, raised to 1420") << 1500.0f << 0.0f << 1420.0f;
    QTest::newRow("+499 above the highest, lowered to 6000") << 5640.0f << 0.99999994f << 6000.0f;
    QTest::newRow("-500 onto 1420 exactly") << 1920.0f << 0.0f << 1420.0f;
    QTest::newRow("+499 onto 6000 exactly") << 5501.0f << 0.99999994f << 6000.0f;
    QTest::newRow("no jolt at 1420") << 1420.0f << NoJolt << 1420.0f;
    QTest::newRow("no jolt at 6000") << 6000.0f << NoJolt << 6000.0f;
    QTest::newRow("-255 mid-field") << 3000.0f << 0.245f << 2745.0f;
    // 0.7f is 0.69999998...: times 1000 in double it is just below 700, while
    // a Single product would round up to 700 and give 3200.
    QTest::newRow("product taken in double") << 3000.0f << 0.7f << 3199.0f;
}

void BombingTest::bossJolt()
{
    QFETCH(float, left);
    QFETCH(float, draw);
    QFETCH(float, after);

    const int b = 9;
    ScriptedGame g;
    g.started();
    placeNewBoss(g, b);
    g.s.picBoss[b].Left = left;
    g.s.picBoss[b].Top = 1234;
    GameState expected = g.s;

    g.random.script({draw});
    g.game.picBoss_DragOver(b);

    expected.sngBossHealth[b] = 1.1f;
    expected.picBoss[b].Left = after;
    QVERIFY2(g.s.picBoss[b].Left == after, "Left " + exact(g.s.picBoss[b].Left));
    COMPARE_STATE(g.s, expected);
    QCOMPARE(g.random.taken, 1);
}

void BombingTest::bossHitWithMissingPictureStopsThere_data()
{
    QTest::addColumn<int>("hit");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<float>("counter");
    QTest::addColumn<QStringList>("loads");
    QTest::addColumn<QString>("picture");

    QTest::newRow("boss2 on hit 10") << 10 << "boss2.bmp" << 2.0000002f << QStringList{"boss2.bmp"} << "boss1.bmp";
    QTest::newRow("boss3 on hit 20, boss2 already shown")
        << 20 << "boss3.bmp" << 2.9999993f << QStringList{"boss2.bmp", "boss3.bmp"} << "boss2.bmp";
    QTest::newRow("explosion on hit 30, boss3 already shown")
        << 30 << "explode.bmp" << 3.9999983f << QStringList{"boss3.bmp", "explode.bmp"} << "boss3.bmp";
}

void BombingTest::bossHitWithMissingPictureStopsThere()
{
    QFETCH(int, hit);
    QFETCH(QString, missing);
    QFETCH(float, counter);
    QFETCH(QStringList, loads);
    QFETCH(QString, picture);

    const int b = 0;
    ScriptedGame g;
    newBossHit(g, b, hit - 1);
    g.pictures.loads.clear();
    g.pictures.missing.insert(missing.toStdString());

    g.random.script({0.0f});
    try {
        g.game.picBoss_DragOver(b);
        QFAIL("the missing picture raised no error");
    } catch (const RuntimeError& e) {
        QCOMPARE(e.number(), int(RuntimeError::FileNotFound));
        QCOMPARE(QString::fromStdString(e.file()), missing);
    }
    QVERIFY2(g.s.sngBossHealth[b] == counter, "counter " + exact(g.s.sngBossHealth[b]));
    QCOMPARE(g.s.picBoss[b].Left, 2500.0f);
    QCOMPARE(toList(g.pictures.loads), loads);
    QCOMPARE(QString::fromStdString(g.s.picBoss[b].Picture.file), picture);
    QVERIFY(!g.s.timExplode.Enabled);
}

QTEST_GUILESS_MAIN(BombingTest)
#include "unit_bombing.moc"
