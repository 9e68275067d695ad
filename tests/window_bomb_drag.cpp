// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QLabel>

#include "runtime/qt/message_box.h"
#include "shell/playfield_view.h"
#include "support/compare_state.h"
#include "support/drag_field.h"
#include "support/while_modal.h"
#include "support/window_test_main.h"

class BombDragWindow : public QObject {
    Q_OBJECT

private slots:
    // Every drag-over event is a hit: one move into a box (its enter alone),
    // each move over it and the move that leaves it. A hit on a bug destroys
    // it and shows the explosion, loading the picture once per hit.
    void everyEnterMoveAndLeaveIsAHit_data() { addHitRoutes(); }
    void everyEnterMoveAndLeaveIsAHit()
    {
        QFETCH(QStringList, path);
        QFETCH(int, hits);
        QFETCH(bool, destroysB);
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.placeEnemy(0, kind::Bug, LeftA, BugTop);
        w.placeEnemy(1, kind::Fly, LeftB, BugTop);

        w.pressBomb();
        for (const QString& point : path)
            w.moveTo(w.window.playfield(), pointNamed(point));
        w.release(w.window.playfield(), pointNamed(path.last()));

        QCOMPARE(w.s.intBadType[0], Integer(kind::Free));
        QCOMPARE(w.s.picBad[0].Picture.file, std::string("explode.bmp"));
        QCOMPARE(w.s.intBadType[1], Integer(destroysB ? kind::Free : kind::Fly));
        QVERIFY(w.s.timExplode.Enabled);
        QCOMPARE(pictures.loads, std::vector<std::string>(static_cast<std::size_t>(hits), "explode.bmp"));
        // A hit leaves the box where it was.
        QCOMPARE(w.s.picBad[0].Left, LeftA);
        QCOMPARE(w.s.picBad[0].Top, BugTop);
    }

    // An explosion still on the playfield is blown up again by every event:
    // the slot stays free, the picture is loaded anew and the clean-up is
    // switched on again, the leaving move included.
    void explosionIsHitAgainOnEveryEvent()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.placeEnemy(0, kind::Free, LeftA, BugTop);

        w.pressBomb();
        std::size_t loads = 0;
        for (const char* point : {"a", "a2", "out", "a", "out"}) {
            w.s.timExplode.Enabled = false;
            w.moveTo(w.window.playfield(), pointNamed(QString::fromLatin1(point)));
            QVERIFY2(w.s.timExplode.Enabled, point);
            QCOMPARE(pictures.loads.size(), ++loads);
            QCOMPARE(w.s.intBadType[0], Integer(kind::Free));
        }
        w.release(w.window.playfield(), pointNamed("out"));
    }

    // A drag that crosses no box, over the sky, the man, the captions and
    // out of the frame, and its release change nothing at all.
    void dragOverNothingChangesNothing()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.placeEnemy(0, kind::Bug, LeftA, BugTop);
        const GameState before = w.s;

        w.pressBomb();
        for (QPoint point :
            {QPoint(200, 100), QPoint(20, 170), QPoint(20, 2), QPoint(30, 20), QPoint(300, 30), QPoint(420, 180)})
            w.moveTo(w.window.playfield(), point);
        w.release(w.window.playfield(), QPoint(420, 180));

        COMPARE_STATE(w.s, before);
        QVERIFY(pictures.loads.empty());
    }

    // While paused the bomb cannot be dragged: a press and moves over a bug
    // hit nothing and show no outline. Once the game runs again the same
    // drag destroys it.
    void pausedBombHitsNothing()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.placeEnemy(0, kind::Bug, LeftA, BugTop);
        pauseGame(w);
        QCOMPARE(w.s.picBombDragMode, dragmode::Manual);

        auto dragOverA = [&] {
            w.pressBomb();
            w.moveTo(w.window.playfield(), pointNamed("a"));
            w.moveTo(w.window.playfield(), pointNamed("a2"));
        };
        dragOverA();
        QVERIFY(!outlineOf(w)->isVisible());
        w.release(w.window.playfield(), pointNamed("a2"));
        QCOMPARE(w.s.intBadType[0], Integer(kind::Bug));
        QVERIFY(pictures.loads.empty());

        w.window.run([&] { w.game.mnuPause_Click(); });
        QCOMPARE(w.s.picBombDragMode, dragmode::Automatic);
        // The tick stays off, so the bug waits where it is.
        w.s.timGame.Enabled = false;
        w.window.sync();
        dragOverA();
        w.release(w.window.playfield(), pointNamed("a2"));
        QCOMPARE(w.s.intBadType[0], Integer(kind::Free));
    }

    // Only what the frame shows can be hit: not a box parked beyond it, nor
    // the part of a box that sticks out past its right edge, even where the
    // window lies under the pointer.
    void onlyWhatTheFrameShowsIsHit_data()
    {
        QTest::addColumn<Single>("left");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<bool>("hit");

        // A box at Left 6000 covers pixels 400..439; the frame ends at 417.
        QTest::newRow("shown part of a box at the right edge") << Single(6000) << QPoint(410, 180) << true;
        QTest::newRow("clipped part of a box at the right edge") << Single(6000) << QPoint(420, 180) << false;
        QTest::newRow("parked box") << Single(8000) << QPoint(540, 180) << false;
    }
    void onlyWhatTheFrameShowsIsHit()
    {
        QFETCH(Single, left);
        QFETCH(QPoint, pointer);
        QFETCH(bool, hit);
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.placeEnemy(0, kind::Bug, left, BugTop);

        // The pointer may leave the window during a drag; the test's input
        // warns about the move and the release out there.
        if (pointer.x() + w.window.playfield()->x() >= w.window.width())
            for (int event = 0; event < 2; ++event)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("outside target window")));
        w.pressBomb();
        w.moveTo(w.window.playfield(), pointer);
        w.release(w.window.playfield(), pointer);

        QCOMPARE(w.s.intBadType[0], Integer(hit ? kind::Free : kind::Bug));
        QCOMPARE(pictures.loads.size(), std::size_t(hit ? 1 : 0));
    }

    // Where boxes overlap, the one drawn in front takes the event and the one
    // behind is untouched: bosses over enemies, a later slot over an earlier.
    void boxDrawnInFrontTakesTheHit_data()
    {
        QTest::addColumn<bool>("backIsBoss");
        QTest::addColumn<int>("backSlot");
        QTest::addColumn<bool>("frontIsBoss");
        QTest::addColumn<int>("frontSlot");

        QTest::newRow("boss over enemy") << false << 9 << true << 0;
        QTest::newRow("later enemy over earlier") << false << 2 << false << 7;
        QTest::newRow("later boss over earlier") << true << 1 << true << 4;
    }
    void boxDrawnInFrontTakesTheHit()
    {
        QFETCH(bool, backIsBoss);
        QFETCH(int, backSlot);
        QFETCH(bool, frontIsBoss);
        QFETCH(int, frontSlot);
        ScriptedPictures pictures;
        GameWindow w(pictures);
        // The front box is placed first, so the order of placing cannot
        // decide which is drawn over the other.
        const QColor backColour(200, 0, 0), frontColour(0, 0, 200);
        auto place = [&](bool boss, int slot, Single left, Single top, QColor colour) {
            if (boss) {
                w.s.picBoss[slot].Picture = solidPicture("boss1.bmp", colour, {30, 30});
                w.placeBoss(slot, left, top);
            } else {
                w.s.picBad[slot].Picture = solidPicture("bug.bmp", colour, {40, 20});
                w.placeEnemy(slot, kind::Bug, left, top);
            }
        };
        place(frontIsBoss, frontSlot, 3150, 2475, frontColour);
        place(backIsBoss, backSlot, 3000, 2400, backColour);
        // Both cover pixel (215, 172).
        const QPoint overlap(215, 172);
        QApplication::processEvents();
        QCOMPARE(w.window.playfield()->grab().toImage().pixelColor(overlap), frontColour);

        w.random.queued = {0.5f}; // a boss hit jolts by 0
        w.pressBomb();
        w.moveTo(w.window.playfield(), overlap);

        auto wasHit = [&](bool boss, int slot) {
            return boss ? w.s.sngBossHealth[slot] > 1 : w.s.intBadType[slot] == kind::Free;
        };
        QVERIFY(wasHit(frontIsBoss, frontSlot));
        QVERIFY(!wasHit(backIsBoss, backSlot));
        w.release(w.window.playfield(), overlap);
    }

    // A drag over a boss wears it down by 0.1 and throws it sideways; it
    // stays alive and keeps its picture.
    void bossDragOverAddsDamage()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.placeBoss(2, 3000, 1500);

        w.random.queued = {0.75f}; // a jolt of +250
        w.pressBomb();
        w.moveTo(w.window.playfield(), QPoint(210, 110));

        QCOMPARE(w.s.sngBossHealth[2], Single(1 + 0.1));
        QCOMPARE(w.s.picBoss[2].Left, Single(3250));
        QCOMPARE(w.s.picBoss[2].Top, Single(1500));
        QVERIFY(pictures.loads.empty());
        QVERIFY(!w.s.timExplode.Enabled);
        w.release(w.window.playfield(), QPoint(210, 110));
    }

    // The outline follows the pointer, keeping the spot where the bomb was
    // gripped, and hides on release; the bomb itself never moves.
    void outlineFollowsThePointerAndTheBombStays()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        QWidget* bomb = w.window.bomb();
        const QRect bombPlace = bomb->geometry();
        QWidget* outline = outlineOf(w);
        QVERIFY(outline);
        QVERIFY(!outline->isVisible());

        const QPoint grip(10, 30);
        w.press(bomb, grip);
        QVERIFY(outline->isVisible());
        QCOMPARE(outline->geometry(), bombPlace);

        for (QPoint pointer : {QPoint(100, 50), QPoint(300, 120), QPoint(5, 5)}) {
            w.moveTo(w.window.playfield(), pointer);
            const QPoint expected = w.window.playfield()->mapTo(outline->parentWidget(), pointer) - grip;
            QCOMPARE(outline->pos(), expected);
            QCOMPARE(outline->size(), bombPlace.size());
            QCOMPARE(bomb->geometry(), bombPlace);
        }
        w.release(w.window.playfield(), QPoint(5, 5));
        QVERIFY(!outline->isVisible());
        QCOMPARE(bomb->geometry(), bombPlace);
    }

    // Pressing the bomb again right after a click, quickly enough to make a
    // double click, starts a drag like any press.
    void quickSecondPressStartsADrag()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.placeEnemy(0, kind::Bug, LeftA, BugTop);

        w.pressBomb();
        w.release(w.window.bomb(), w.window.bomb()->rect().center());
        // The test clock steps past the double-click time after every release;
        // take that back so the next press makes a double click.
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        w.pressBomb();
        w.moveTo(w.window.playfield(), pointNamed("a"));

        QCOMPARE(w.s.intBadType[0], Integer(kind::Free));
        w.release(w.window.playfield(), pointNamed("a"));
    }

    // A message box that opens in the middle of a drag ends the drag. While
    // it is open the game window takes no input: the pointer over a bug and a
    // new press on the bomb hit nothing. Once it is closed, the button still
    // held drags nothing; only a new press on the bomb does.
    void messageBoxEndsTheDrag()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.placeEnemy(0, kind::Bug, LeftA, BugTop);
        auto box = [&](const std::function<void()>& whileOpen) {
            return whileModal<MessageBox>(
                [&] { w.forms.MsgBox("Welcome to level  2", "Congrats!"); }, [&](MessageBox&) { whileOpen(); });
        };

        w.pressBomb();
        w.moveTo(w.window.playfield(), pointNamed("out"));
        QVERIFY(box([&] {
            QVERIFY(!outlineOf(w)->isVisible());
            w.moveTo(w.window.playfield(), pointNamed("a"));
        }));
        w.moveTo(w.window.playfield(), pointNamed("a2"));
        w.release(w.window.playfield(), pointNamed("a2"));
        QCOMPARE(w.s.intBadType[0], Integer(kind::Bug));

        QVERIFY(box([&] {
            w.pressBomb();
            w.moveTo(w.window.playfield(), pointNamed("a"));
            w.release(w.window.playfield(), pointNamed("a"));
        }));
        QCOMPARE(w.s.intBadType[0], Integer(kind::Bug));
        QVERIFY(pictures.loads.empty());

        w.pressBomb();
        w.moveTo(w.window.playfield(), pointNamed("a"));
        w.release(w.window.playfield(), pointNamed("a"));
        QCOMPARE(w.s.intBadType[0], Integer(kind::Free));
    }
};

WINDOW_TEST_MAIN(BombDragWindow)
#include "window_bomb_drag.moc"
