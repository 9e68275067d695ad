// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "doubles/placing.h"
#include "doubles/scripted_services.h"
#include "game/game.h"
#include "runtime/qt/qt_pictures.h"
#include "shell/game_windows.h"
#include "support/window_active.h"

// The main window, shown, over a started game with the real message boxes and
// windows, and the test's pictures, files, random numbers and clock. The
// tick is switched off, so nothing moves unless the test runs a handler or
// switches the tick back on and syncs.
class GameWindow {
public:
    explicit GameWindow(Pictures& pictures) : windows(files, pictures, random, clock)
    {
        s.strFile = "Scores.dat";
        window.run([this] { game.Load(); });
        s.timGame.Enabled = false;
        window.sync();
        window.show();
        window.activateWindow();
        if (!waitForActive(&window))
            QTest::qFail("the main window never became active", __FILE__, __LINE__);
    }
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Puts a live enemy of a kind in a slot at a place and shows it.
    void placeEnemy(int slot, int kindCode, Single left, Single top)
    {
        place(s, slot, kindCode, left, top);
        window.sync();
    }
    // Puts a new boss in a slot at a place and shows it.
    void placeBoss(int slot, Single left, Single top)
    {
        s.sngBossHealth[slot] = 1;
        s.picBoss[slot].Left = left;
        s.picBoss[slot].Top = top;
        window.sync();
    }

    // Pointer input as the window system delivers it: a press grabs the
    // mouse for the widget under it, and moves carry the held button. Points
    // are in the given widget's coordinates and may lie outside the window.
    void press(QWidget* on, QPoint at) { QTest::mousePress(handle(), Qt::LeftButton, {}, inWindow(on, at)); }
    void moveTo(QWidget* on, QPoint at) { QTest::mouseMove(handle(), inWindow(on, at)); }
    void release(QWidget* on, QPoint at) { QTest::mouseRelease(handle(), Qt::LeftButton, {}, inWindow(on, at)); }
    // A press on the middle of the bomb, where a drag begins.
    void pressBomb() { press(window.bomb(), window.bomb()->rect().center()); }

    MemoryFiles files;
    QueuedRandom random;
    FixedClock clock;
    GameWindows windows;
    QtForms& forms = windows.forms;
    Game& game = windows.game;
    GameState& s = game.s;
    FrmGame& window = windows.window;

private:
    QWindow* handle() { return window.windowHandle(); }
    QPoint inWindow(QWidget* on, QPoint at) { return on->mapTo(&window, at); }
};

// A picture of one colour, as a box shows it.
inline Picture solidPicture(const std::string& file, QColor colour, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return Picture{file, std::make_shared<const PictureData>(std::move(image))};
}
