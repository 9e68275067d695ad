// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QMenuBar>

#include "game/drag_rule.h"
#include "runtime/qt/message_box.h"
#include "shell/playfield_view.h"
#include "support/compare_state.h"
#include "support/drag_field.h"
#include "support/while_modal.h"
#include "support/window_test_main.h"

namespace {

// Keys as the window system delivers them: to the focused widget of the
// active window, or the window itself.
void key(GameWindow& w, Qt::Key k, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(w.window.windowHandle(), k, modifiers);
}
void keys(GameWindow& w, const QList<Qt::Key>& ks)
{
    for (Qt::Key k : ks)
        key(w, k);
}

// From the middle of the bomb, at playfield pixel (27, 227): up twice, onto
// the row of A and B, then right across them to the frame's edge.
const QList<Qt::Key> AlongTheGround{Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
    Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left};

// What a route leaves behind: the state and the pictures it loaded.
struct Outcome {
    GameState s;
    std::vector<std::string> loads;
};

// Both bugs and a boss over the first of them, with the draws for the boss's
// jolts queued.
void setUp(GameWindow& w)
{
    w.placeEnemy(0, kind::Bug, LeftA, BugTop);
    w.placeEnemy(1, kind::Fly, LeftB, BugTop);
    w.placeBoss(3, 3300, 2500);
    w.random.queued = {0.5f, 0.75f, 0.25f, 0.5f, 0.9f, 0.1f};
}

} // namespace

class BombKeysWindow : public QObject {
    Q_OBJECT

private slots:
    // The arrow keys alone destroy a bug: the first starts a drag at the
    // bomb and each moves the outline a step, the step onto the bug's box is
    // its hit, and Space ends the drag.
    void arrowKeysAloneDestroyABug()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.placeEnemy(0, kind::Bug, LeftA, BugTop);
        QWidget* outline = outlineOf(w);
        const QPoint bombAt = w.window.bomb()->pos();

        key(w, Qt::Key_Up);
        QVERIFY(outline->isVisible());
        QCOMPARE(outline->pos(), bombAt + QPoint(0, -DragRule::StepY));
        key(w, Qt::Key_Up);
        for (int n = 0; n < 5; ++n)
            key(w, Qt::Key_Right);
        QCOMPARE(w.s.intBadType[0], Integer(kind::Bug));
        key(w, Qt::Key_Right);
        QCOMPARE(outline->pos(), bombAt + QPoint(6 * DragRule::StepX, -2 * DragRule::StepY));
        QCOMPARE(w.s.intBadType[0], Integer(kind::Free));
        QCOMPARE(pictures.loads, std::vector<std::string>{"explode.bmp"});
        QCOMPARE(w.window.bomb()->pos(), bombAt);

        key(w, Qt::Key_Space);
        QVERIFY(!outline->isVisible());
    }

    // A route of keys runs the very hits of the mouse moving through the
    // same points from a press on the middle of the bomb: the same state,
    // boss jolts included, and the same pictures loaded.
    void keysHitWhatTheMouseHitsOnTheSameRoute()
    {
        Outcome byKeys;
        QList<QPoint> route;
        {
            ScriptedPictures pictures;
            GameWindow w(pictures);
            setUp(w);
            QWidget* outline = outlineOf(w);
            const QPoint bombAt = w.window.bomb()->pos();
            for (Qt::Key k : AlongTheGround) {
                key(w, k);
                route << w.window.bomb()->rect().center() + outline->pos() - bombAt;
            }
            key(w, Qt::Key_Return);
            byKeys = {w.s, pictures.loads};
        }
        QVERIFY(!byKeys.loads.empty());
        QCOMPARE(byKeys.s.intBadType[0], Integer(kind::Free));
        QCOMPARE(byKeys.s.intBadType[1], Integer(kind::Free));
        QVERIFY(byKeys.s.sngBossHealth[3] > 1);

        ScriptedPictures pictures;
        GameWindow w(pictures);
        setUp(w);
        w.pressBomb();
        for (QPoint point : route)
            w.moveTo(w.window.bomb(), point);
        w.release(w.window.bomb(), route.last());
        QCOMPARE(pictures.loads, byKeys.loads);
        COMPARE_STATE(w.s, byKeys.s);
    }

    // Wherever the keys take the pointer, the outline lies wholly inside the
    // frame and covers neither the level nor the time, as near the pointer
    // as that allows: against each edge it reaches, and at the top left
    // just below the time, on the pointer's column. The pointer itself,
    // and so what it hits, goes to the very edge. The top edge is reached
    // from past the texts' columns, some steps right of the bomb.
    void theOutlineStaysInsideTheFrame_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        QTest::newRow("left edge") << 0 << -1 << 0;
        QTest::newRow("right edge") << 0 << 1 << 0;
        QTest::newRow("top edge") << 4 << 0 << -1;
        QTest::newRow("bottom edge") << 0 << 0 << 1;
        QTest::newRow("top left corner") << 0 << -1 << -1;
        QTest::newRow("top right corner") << 0 << 1 << -1;
        QTest::newRow("bottom left corner") << 0 << -1 << 1;
        QTest::newRow("bottom right corner") << 0 << 1 << 1;
    }
    void theOutlineStaysInsideTheFrame()
    {
        QFETCH(int, first);
        QFETCH(int, across);
        QFETCH(int, down);
        ScriptedPictures pictures;
        GameWindow w(pictures);
        // A bug at the frame's top left, under the time.
        w.placeEnemy(0, kind::Bug, 0, 0);
        QWidget* outline = outlineOf(w);
        const PlayfieldView* playfield = w.window.playfield();
        const QRect frame = playfield->rect();
        const QPoint frameAt = playfield->mapTo(outline->parentWidget(), QPoint());
        // Enough steps to cross the whole frame either way, and a look at
        // the outline after each.
        const int steps = frame.width() / DragRule::StepX + frame.height() / DragRule::StepY + 2;
        for (int n = 0; n < first; ++n)
            key(w, Qt::Key_Right);
        for (int n = 0; n < steps; ++n) {
            if (across != 0)
                key(w, across < 0 ? Qt::Key_Left : Qt::Key_Right);
            if (down != 0)
                key(w, down < 0 ? Qt::Key_Up : Qt::Key_Down);
            const QRect shown = outline->geometry().translated(-frameAt);
            QVERIFY2(frame.contains(shown),
                qPrintable(QStringLiteral("step %1: the outline at %2,%3 leaves the frame")
                        .arg(n)
                        .arg(shown.x())
                        .arg(shown.y())));
            for (const PaintedGraphic::Text& text : playfield->paintedTexts())
                QVERIFY2(!shown.intersects(text.place()),
                    qPrintable(QStringLiteral("step %1: the outline at %2,%3 covers \"%4\"")
                            .arg(n)
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(text.words())));
        }
        const QRect shown = outline->geometry().translated(-frameAt);
        const QRect time = playfield->paintedTexts()[1].place();
        if (across < 0 && down < 0) {
            QCOMPARE(shown.topLeft(), QPoint(frame.left(), time.bottom() + 1));
            // The bug in the corner was reached all the same.
            QCOMPARE(w.s.intBadType[0], Integer(kind::Free));
        }
        if (across < 0 && down >= 0)
            QCOMPARE(shown.left(), frame.left());
        if (across > 0)
            QCOMPARE(shown.right(), frame.right());
        if (down < 0 && across >= 0)
            QCOMPARE(shown.top(), frame.top());
        if (down > 0)
            QCOMPARE(shown.bottom(), frame.bottom());
    }

    // A key held down repeats at the desktop's rate, and every repeat is a
    // step; letting go does nothing.
    void heldKeyStepsOnEveryRepeat()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        QWidget* outline = outlineOf(w);
        const QPoint bombAt = w.window.bomb()->pos();
        for (int n = 0; n < 4; ++n) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), n > 0);
            QApplication::sendEvent(&w.window, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(&w.window, &release);
        QCOMPARE(outline->pos(), bombAt + QPoint(4 * DragRule::StepX, 0));
        QVERIFY(outline->isVisible());
    }

    // Space, Enter or Escape ends the drag as a release does: the outline
    // goes, and the next arrow starts again at the bomb.
    void spaceEnterOrEscapeEndsTheDrag_data()
    {
        QTest::addColumn<int>("end");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void spaceEnterOrEscapeEndsTheDrag()
    {
        QFETCH(int, end);
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.placeEnemy(0, kind::Bug, LeftA, BugTop);
        QWidget* outline = outlineOf(w);
        const QPoint bombAt = w.window.bomb()->pos();

        keys(w, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
        key(w, Qt::Key(end));
        QVERIFY(!outline->isVisible());
        keys(w, {Qt::Key_Up, Qt::Key_Up});
        QCOMPARE(outline->pos(), bombAt + QPoint(0, -2 * DragRule::StepY));
        QCOMPARE(w.s.intBadType[0], Integer(kind::Bug));
        key(w, Qt::Key(end));
    }

    // While paused, the arrow keys do nothing, as the mouse does nothing: no
    // outline, no hit. Once the game runs again the same keys hit.
    void pausedArrowsDoNothing()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.placeEnemy(0, kind::Bug, LeftA, BugTop);
        pauseGame(w);
        QCOMPARE(w.s.picBombDragMode, dragmode::Manual);

        const QList<Qt::Key> ontoA{Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
            Qt::Key_Right, Qt::Key_Right};
        keys(w, ontoA);
        QVERIFY(!outlineOf(w)->isVisible());
        QCOMPARE(w.s.intBadType[0], Integer(kind::Bug));
        QVERIFY(pictures.loads.empty());

        w.window.run([&] { w.game.mnuPause_Click(); });
        w.s.timGame.Enabled = false;
        w.window.sync();
        keys(w, ontoA);
        QCOMPARE(w.s.intBadType[0], Integer(kind::Free));
        key(w, Qt::Key_Space);
    }

    // Arrows with Ctrl, Alt or Shift are no steps; the menus' keys work
    // in the middle of a drag: Alt+P, the Pause item's access key, pauses,
    // and the arrows then do nothing; F1 opens the help, which ends the drag.
    void menuKeysStayTheMenus()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        QWidget* outline = outlineOf(w);
        for (Qt::KeyboardModifier m : {Qt::ControlModifier, Qt::AltModifier, Qt::ShiftModifier})
            key(w, Qt::Key_Right, m);
        QVERIFY(!outline->isVisible());

        key(w, Qt::Key_Right);
        const QPoint at = outline->pos();
        w.s.timGame.Enabled = true;
        w.window.sync();
        key(w, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(w.s.mnuPauseCaption, std::string("Un&Pause"));
        key(w, Qt::Key_Right);
        QCOMPARE(outline->pos(), at);

        w.window.run([&] { w.game.mnuPause_Click(); });
        w.s.timGame.Enabled = false;
        w.window.sync();
        QVERIFY(whileModal<MessageBox>([&] { key(w, Qt::Key_F1); }, [&](MessageBox&) {}));
        QVERIFY(!outline->isVisible());
    }

    // Alt alone reaches the menu bar, as on other desktop programs: the
    // arrows then walk the menus and leave the bomb alone; once Escape has
    // left the bar, they step the bomb again, and Space ends that drag.
    void altReachesTheMenuBar()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        QMenuBar* bar = w.window.menuBar();
        QWidget* outline = outlineOf(w);

        key(w, Qt::Key_Alt);
        QVERIFY(bar->activeAction());
        QCOMPARE(bar->activeAction()->text(), QStringLiteral("&File"));
        key(w, Qt::Key_Right);
        QCOMPARE(bar->activeAction()->text(), QStringLiteral("&Pause"));
        QVERIFY(!outline->isVisible());

        key(w, Qt::Key_Escape);
        QVERIFY(!bar->activeAction());
        key(w, Qt::Key_Right);
        QVERIFY(outline->isVisible());
        key(w, Qt::Key_Space);
        QVERIFY(!outline->isVisible());
        QCOMPARE(w.s.mnuPauseCaption, std::string("&Pause"));
    }

    // A message box that opens in the middle of a keyboard drag ends it; the
    // next arrow starts a new drag at the bomb.
    void messageBoxEndsTheKeyboardDrag()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        QWidget* outline = outlineOf(w);
        const QPoint bombAt = w.window.bomb()->pos();
        keys(w, {Qt::Key_Right, Qt::Key_Right});
        QVERIFY(whileModal<MessageBox>([&] { w.forms.MsgBox("Welcome to level  2", "Congrats!"); },
            [&](MessageBox&) { QVERIFY(!outline->isVisible()); }));
        key(w, Qt::Key_Right);
        QCOMPARE(outline->pos(), bombAt + QPoint(DragRule::StepX, 0));
        key(w, Qt::Key_Escape);
    }
};

WINDOW_TEST_MAIN(BombKeysWindow)
#include "window_bomb_keys.moc"
