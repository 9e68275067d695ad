// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// One step of a bomb drag over a bug, on the shown main window: the hit with
// the real picture load, and the repaint it causes. A drag raises a hit for
// every pointer move over a box, so a step must stay far below one frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

#include <memory>

#include "game/game.h"
#include "runtime/qt/qt_pictures.h"
#include "runtime/qt/qt_text_files.h"
#include "shell/frm_game.h"
#include "shell/game_windows.h"
#include "shell/playfield_view.h"

namespace {

// Counts the playfield's paint events, to show each step did repaint.
class PaintCounter final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    long paints = 0;
};

// The game as the program runs it, its window shown, the tick stopped, and a
// bug standing in slot 0 at pixels (200, 170) of the playfield.
struct ShownGame {
    QtTextFiles files;
    QtPictures pictures;
    Generator random;
    SystemClock clock;
    GameWindows windows{files, pictures, random, clock};
    Game& game = windows.game;
    FrmGame& window = windows.window;
    PaintCounter counter;

    ShownGame()
    {
        game.s.strFile = "Scores.dat";
        window.run([this] { game.Load(); });
        game.s.timGame.Enabled = false;
        game.s.intBadType[0] = kind::Bug;
        game.s.picBad[0].Left = 3000;
        game.s.picBad[0].Top = 2550;
        window.sync();
        window.show();
        while (!window.windowHandle()->isExposed())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        QApplication::processEvents();
        window.playfield()->installEventFilter(&counter);
    }

    void hit()
    {
        game.s.intBadType[0] = kind::Bug;
        window.run([this] { game.picBad_DragOver(0); });
        keepStanding();
    }

    // The clean-up would park the bug after its interval; switched off, its
    // timer stops when it comes due, and the next hit switches it on again.
    void keepStanding() { game.s.timExplode.Enabled = false; }

    void send(QEvent::Type type, QPoint onPlayfield, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QWidget* bomb = window.bomb();
        const QPoint local = bomb->mapFrom(&window, window.playfield()->mapTo(&window, onPlayfield));
        QMouseEvent event(type, local, bomb->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(bomb, &event);
    }
};

// One window for every benchmark, made once the application is up and gone
// before it goes down: a window must not outlive its application.
ShownGame& shownGame()
{
    static std::unique_ptr<ShownGame> shown;
    if (!shown) {
        shown = std::make_unique<ShownGame>();
        qAddPostRoutine([] { shown.reset(); });
    }
    return *shown;
}

void reportPaints(benchmark::State& state, const ShownGame& shown, long paintsBefore)
{
    const auto paints = static_cast<double>(shown.counter.paints - paintsBefore);
    state.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}

// The hit alone: the drag-over handler run by the window, which then marks
// the box for repainting.
void BM_Hit(benchmark::State& state)
{
    ShownGame& shown = shownGame();
    for (auto _ : state)
        shown.hit();
    QApplication::processEvents();
}

// The hit and the repaint of the box it marked.
void BM_HitAndRepaint(benchmark::State& state)
{
    ShownGame& shown = shownGame();
    const long before = shown.counter.paints;
    for (auto _ : state) {
        shown.hit();
        shown.window.playfield()->repaint(PlayfieldView::enemyRect(shown.game.s.picBad[0]));
    }
    reportPaints(state, shown, before);
}

// A whole step of a drag: the pointer moves over the bug, the drag finds the
// box, runs the hit and moves the outline, and the window repaints all that.
void BM_PointerStep(benchmark::State& state)
{
    ShownGame& shown = shownGame();
    shown.send(QEvent::MouseButtonPress, shown.window.bomb()->geometry().center(), Qt::LeftButton, Qt::LeftButton);
    shown.send(QEvent::MouseMove, {210, 180}, Qt::NoButton, Qt::LeftButton);
    shown.keepStanding();
    QApplication::processEvents();
    const long before = shown.counter.paints;
    int step = 0;
    for (auto _ : state) {
        shown.game.s.intBadType[0] = kind::Bug;
        shown.send(QEvent::MouseMove, {210 + (++step % 2) * 10, 180}, Qt::NoButton, Qt::LeftButton);
        shown.keepStanding();
        QApplication::processEvents();
    }
    reportPaints(state, shown, before);
    if (shown.game.s.intBadType[0] != kind::Free)
        state.SkipWithError("the pointer moves hit nothing");
    shown.send(QEvent::MouseButtonRelease, {210, 180}, Qt::LeftButton, Qt::NoButton);
}

BENCHMARK(BM_Hit)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HitAndRepaint)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerStep)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

} // namespace
