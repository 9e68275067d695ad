// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QPointingDevice>

#include "shell/playfield_view.h"
#include "support/drag_field.h"
#include "support/window_test_main.h"

namespace {

// A touch screen, as the window system reports one; the widgets take no
// touch, so Qt turns the finger into the mouse.
QPointingDevice* touchScreen()
{
    static QPointingDevice* device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// A finger put down on the middle of the bomb, dragged through points of the
// playfield and lifted at the last.
void fingerDrag(GameWindow& w, const QStringList& path)
{
    QWidget* window = &w.window;
    auto at = [&](const QString& name) { return w.window.playfield()->mapTo(window, pointNamed(name)); };
    QTest::touchEvent(window, touchScreen())
        .press(0, w.window.bomb()->mapTo(window, w.window.bomb()->rect().center()), window);
    for (const QString& point : path)
        QTest::touchEvent(window, touchScreen()).move(0, at(point), window);
    QTest::touchEvent(window, touchScreen()).release(0, at(path.last()), window);
}

} // namespace

class BombTouchWindow : public QObject {
    Q_OBJECT

private slots:
    // A finger dragged from the bomb over the boxes hits what the mouse hits
    // on the same path: the enter, each move over a box and the leaving. The
    // outline follows the finger and goes when it is lifted.
    void fingerHitsAsTheMouseDoes_data() { addHitRoutes(); }
    void fingerHitsAsTheMouseDoes()
    {
        QFETCH(QStringList, path);
        QFETCH(int, hits);
        QFETCH(bool, destroysB);
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.placeEnemy(0, kind::Bug, LeftA, BugTop);
        w.placeEnemy(1, kind::Fly, LeftB, BugTop);

        fingerDrag(w, path);

        QCOMPARE(w.s.intBadType[0], Integer(kind::Free));
        QCOMPARE(w.s.intBadType[1], Integer(destroysB ? kind::Free : kind::Fly));
        QCOMPARE(pictures.loads, std::vector<std::string>(static_cast<std::size_t>(hits), "explode.bmp"));
        QVERIFY(!outlineOf(w)->isVisible());
    }

    // The outline follows the finger, keeping the spot of the bomb it went
    // down on.
    void outlineFollowsTheFinger()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        QWidget* window = &w.window;
        QWidget* outline = outlineOf(w);
        const QPoint bombAt = w.window.bomb()->pos();
        const QPoint down = w.window.bomb()->mapTo(window, w.window.bomb()->rect().center());
        QTest::touchEvent(window, touchScreen()).press(0, down, window);
        QVERIFY(outline->isVisible());
        QTest::touchEvent(window, touchScreen()).move(0, down + QPoint(150, -60), window);
        QCOMPARE(outline->pos(), bombAt + QPoint(150, -60));
        QTest::touchEvent(window, touchScreen()).release(0, down + QPoint(150, -60), window);
        QVERIFY(!outline->isVisible());
    }

    // While paused a finger on the bomb drags nothing, as the mouse does not.
    void pausedFingerHitsNothing()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.placeEnemy(0, kind::Bug, LeftA, BugTop);
        pauseGame(w);

        fingerDrag(w, {"a", "a2"});
        QCOMPARE(w.s.intBadType[0], Integer(kind::Bug));
        QVERIFY(pictures.loads.empty());
    }
};

WINDOW_TEST_MAIN(BombTouchWindow)
#include "window_bomb_touch.moc"
