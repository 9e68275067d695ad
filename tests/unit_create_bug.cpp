// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include "support/compare_state.h"
#include "support/scripted_game.h"

namespace {

// The slot filled in most cases, and the slot counter's value, which names
// the cloud (picBad) or the boss (picBoss) that drops.
constexpr int Target = 7;
constexpr int Dropper = 3;

// A game in play: a cloud in enemy slot 3 and a boss in boss slot 3 to drop
// from, and a live cloud in slot 7 that the new enemy replaces. Every box has
// its own position, so taking from the wrong one shows.
void setUp(ScriptedGame& g)
{
    g.started();
    GameState& s = g.s;
    s.intCount = Dropper;
    s.intBadType[Dropper] = kind::Cloud;
    s.picBad[Dropper] = Box{4321, 400, Picture{"cloud.bmp", nullptr}};
    s.sngBossHealth[Dropper] = 1.5f;
    s.picBoss[Dropper] = Box{2345, 1777, Picture{"boss1.bmp", nullptr}};
    s.intBadType[Target] = kind::Cloud;
    s.picBad[Target] = Box{1234, 400, Picture{"cloud.bmp", nullptr}};
    s.intBadType[Dropper + 1] = kind::Bug;
    s.picBad[Dropper + 1] = Box{3500, 2550, Picture{"bug.bmp", nullptr}};
    s.picBoss[Target] = Box{8000, 900, Picture{"boss3.bmp", nullptr}};
    s.picBoss[Dropper + 1] = Box{4100, 600, Picture{"boss2.bmp", nullptr}};
}

// The state CreateBug should leave: the kind (or a boss's damage) and the
// box's position, with the picture from file when it loaded.
GameState expectedAfter(GameState s, int k, Single left, Single top, const std::string& file, bool loaded)
{
    Box& box = k == kind::Boss ? s.picBoss[Target] : s.picBad[Target];
    if (k == kind::Boss)
        s.sngBossHealth[Target] = 1;
    else
        s.intBadType[Target] = k;
    box.Left = left;
    box.Top = top;
    if (loaded)
        box.Picture = Picture{file, nullptr};
    return s;
}

void addKindColumns()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<float>("draw");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<QString>("file");
}

} // namespace

class CreateBugTest : public QObject {
    Q_OBJECT

private slots:
    // Each kind starts at its own place with its own picture, taking exactly
    // one draw; dropped enemies and bombs start at their dropper, the slot
    // counter's cloud or boss; a boss gets damage 1 and no kind entry.
    void startsAtItsKindsPlace_data()
    {
        addKindColumns();
        QTest::newRow("bug, draw 0") << kind::Bug << 0.0f << 5000.0f << 2550.0f << "bug.bmp";
        QTest::newRow("bug, draw just below 1") << kind::Bug << 0.99999994f << 7499.0f << 2550.0f << "bug.bmp";
        QTest::newRow("fly") << kind::Fly << 0.5f << 6250.0f << 2050.0f << "fly.bmp";
        QTest::newRow("cloud") << kind::Cloud << 0.25f << 5625.0f << 400.0f << "cloud.bmp";
        QTest::newRow("dropped bug") << kind::DroppedBug << 0.9f << 4321.0f << 700.0f << "bug.bmp";
        QTest::newRow("dropped fly") << kind::DroppedFly << 0.0f << 4321.0f << 700.0f << "fly.bmp";
        QTest::newRow("boss, draw 0") << kind::Boss << 0.0f << 3000.0f << 1500.0f << "boss1.bmp";
        QTest::newRow("boss, draw just below 1") << kind::Boss << 0.99999994f << 5499.0f << 1500.0f << "boss1.bmp";
        QTest::newRow("boss bomb") << kind::BossBomb << 0.5f << 2345.0f << 1777.0f << "bossbomb.bmp";
    }
    void startsAtItsKindsPlace()
    {
        QFETCH(int, type);
        QFETCH(float, draw);
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(QString, file);
        ScriptedGame g;
        setUp(g);
        const GameState expected = expectedAfter(g.s, type, left, top, file.toStdString(), true);
        g.random.script({draw});

        g.game.CreateBug(type, Target);

        const Box& box = type == kind::Boss ? g.s.picBoss[Target] : g.s.picBad[Target];
        QCOMPARE(box.Left, left);
        QCOMPARE(box.Top, top);
        QCOMPARE(QString::fromStdString(box.Picture.file), file);
        QCOMPARE(g.random.taken, 1);
        QCOMPARE(g.pictures.loads, std::vector<std::string>{file.toStdString()});
        COMPARE_STATE(g.s, expected);
    }

    // A code with no row of its own still records the kind and the random
    // Left of the enemy box, and does nothing else: no Top, no picture.
    void unknownKindSetsOnlyKindAndLeft_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("0") << 0;
        QTest::newRow("7") << 7;
        QTest::newRow("8") << 8;
        QTest::newRow("10") << 10;
    }
    void unknownKindSetsOnlyKindAndLeft()
    {
        QFETCH(int, type);
        ScriptedGame g;
        setUp(g);
        GameState expected = g.s;
        expected.intBadType[Target] = type;
        expected.picBad[Target].Left = 6250;
        g.random.script({0.5f});

        g.game.CreateBug(type, Target);

        QCOMPARE(g.random.taken, 1);
        QVERIFY(g.pictures.loads.empty());
        QCOMPARE(g.s.intBadType[Target].value(), type);
        QCOMPARE(g.s.picBad[Target].Left, 6250.0f);
        COMPARE_STATE(g.s, expected);
    }

    // A picture that cannot be loaded stops the call with the file's error:
    // kind, Left and Top are already set, the box keeps its old picture.
    void unloadablePictureStopsAfterPosition_data()
    {
        addKindColumns();
        QTest::addColumn<bool>("broken");
        QTest::newRow("bug, missing") << kind::Bug << 0.5f << 6250.0f << 2550.0f << "bug.bmp" << false;
        QTest::newRow("fly, broken") << kind::Fly << 0.5f << 6250.0f << 2050.0f << "fly.bmp" << true;
        QTest::newRow("dropped bug, broken") << kind::DroppedBug << 0.5f << 4321.0f << 700.0f << "bug.bmp" << true;
        QTest::newRow("dropped fly, missing") << kind::DroppedFly << 0.5f << 4321.0f << 700.0f << "fly.bmp" << false;
        QTest::newRow("boss, missing") << kind::Boss << 0.5f << 4250.0f << 1500.0f << "boss1.bmp" << false;
        QTest::newRow("boss bomb, broken") << kind::BossBomb << 0.5f << 2345.0f << 1777.0f << "bossbomb.bmp" << true;
    }
    void unloadablePictureStopsAfterPosition()
    {
        QFETCH(int, type);
        QFETCH(float, draw);
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(QString, file);
        QFETCH(bool, broken);
        ScriptedGame g;
        setUp(g);
        const GameState expected = expectedAfter(g.s, type, left, top, file.toStdString(), false);
        (broken ? g.pictures.broken : g.pictures.missing).insert(file.toStdString());
        g.random.script({draw});

        try {
            g.game.CreateBug(type, Target);
            QFAIL("the picture's error did not reach the caller");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), broken ? int(RuntimeError::InvalidPicture) : int(RuntimeError::FileNotFound));
            QCOMPARE(QString::fromStdString(e.file()), file);
        }
        COMPARE_STATE(g.s, expected);
    }

    // A slot with no element fails before anything changes, before the draw.
    void slotOutsideRangeChangesNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("slot");
        QTest::newRow("bug in slot -1") << kind::Bug << -1;
        QTest::newRow("bug in slot 11") << kind::Bug << 11;
        QTest::newRow("boss in slot 11") << kind::Boss << 11;
        QTest::newRow("bomb in slot 11") << kind::BossBomb << 11;
    }
    void slotOutsideRangeChangesNothing()
    {
        QFETCH(int, type);
        QFETCH(int, slot);
        ScriptedGame g;
        setUp(g);
        const GameState before = g.s;
        g.random.script({0.5f});

        try {
            g.game.CreateBug(type, slot);
            QFAIL("a slot outside 0..10 was accepted");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), int(RuntimeError::SubscriptOutOfRange));
        }
        QCOMPARE(g.random.taken, 0);
        QVERIFY(g.pictures.loads.empty());
        COMPARE_STATE(g.s, before);
    }
};

QTEST_GUILESS_MAIN(CreateBugTest)
#include "unit_create_bug.moc"
