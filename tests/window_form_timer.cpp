// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "runtime/qt/form_timer.h"
#include "support/window_test_main.h"

namespace {

// What a modal box does inside a handler: an event loop of its own, here for
// a given time.
void modalFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// The real timers behind the game's: they follow the game's switches, keep
// firing inside other event loops, are never entered twice, and the ones told
// to wait for the tick do not run inside it.
class FormTimers : public QObject {
    Q_OBJECT

private slots:
    // A handler that opens a box is not entered again while the box is up,
    // however often its timer comes due meanwhile.
    void handlerIsNeverReentered()
    {
        TimerState state{5, true};
        int depth = 0, deepest = 0, runs = 0;
        FormTimer timer(state, [&] {
            ++runs;
            deepest = std::max(deepest, ++depth);
            if (runs == 1)
                modalFor(100);
            --depth;
        });
        timer.follow();
        QTRY_VERIFY(runs >= 3);
        QCOMPARE(deepest, 1);
    }

    // Another timer's handler that opens a box does not stop this one: the
    // game goes on behind the score window.
    void firesInsideAnotherHandlersLoop()
    {
        TimerState tickState{5, true}, menuState{1, true};
        int ticks = 0, ticksDuringMenu = -1;
        FormTimer tick(tickState, [&] { ++ticks; });
        FormTimer menu(menuState, [&] {
            menuState.Enabled = false;
            const int before = ticks;
            modalFor(100);
            ticksDuringMenu = ticks - before;
        });
        tick.follow();
        menu.follow();
        QTRY_VERIFY(ticksDuringMenu >= 0);
        QVERIFY(ticksDuringMenu >= 3);
    }

    // A timer told to wait for the tick skips the firings that come due
    // while the tick's handler runs, and fires once it has returned.
    void waitsWhileTheTickRuns()
    {
        TimerState tickState{1, true}, sweepState{5, true};
        bool inTick = false, sweptInTick = false;
        int sweeps = 0, sweepsDuringTick = 0;
        FormTimer tick(tickState, [&] {
            tickState.Enabled = false;
            inTick = true;
            modalFor(100);
            inTick = false;
        });
        FormTimer sweep(sweepState, [&] {
            sweptInTick = sweptInTick || inTick;
            ++sweeps;
            if (inTick)
                ++sweepsDuringTick;
        });
        sweep.waitFor(tick);
        tick.follow();
        sweep.follow();
        QTRY_VERIFY(sweeps >= 3);
        QVERIFY(!sweptInTick);
        QCOMPARE(sweepsDuringTick, 0);
    }

    // Switched off in the game, a running timer stops at its next firing
    // without running its handler; switched on, it starts on follow().
    void followsTheGamesSwitch()
    {
        TimerState state{5, false};
        int runs = 0;
        FormTimer timer(state, [&] { ++runs; });
        timer.follow();
        QVERIFY(!timer.isActive());
        state.Enabled = true;
        timer.follow();
        QVERIFY(timer.isActive());
        QTRY_VERIFY(runs >= 1);
        state.Enabled = false;
        const int before = runs;
        QTRY_VERIFY(!timer.isActive());
        QCOMPARE(runs, before);
    }
};

WINDOW_TEST_MAIN(FormTimers)
#include "window_form_timer.moc"
