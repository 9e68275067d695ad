// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// One whole game tick with the real generator, clock and picture loads from
// disk. A tick comes every 300 ms and must leave the event loop nearly all
// of that time; the heaviest is a late boss wave with every slot in play.
#include <benchmark/benchmark.h>

#include "game/bitmaps.h"
#include "support/real_game.h"

namespace {

// Nothing shows in a tick without a level change or a loss: what shows tells
// a set-up that went wrong.
using RealGame = BasicRealGame<QtTextFiles, SystemClock>;

void putEnemy(RealGame& g, int slot, int type, Single left, Single top, const char* file)
{
    GameState& s = g.game.s;
    s.intBadType[slot] = type;
    s.picBad[slot].Left = left;
    s.picBad[slot].Top = top;
    s.picBad[slot].Picture = g.pictures.LoadPicture(file);
}

// A game well inside a level, so the tick neither advances nor loses.
void startAt(RealGame& g, int level)
{
    g.game.s.strFile = "Scores.dat";
    g.game.Load();
    g.game.s.intLevel = level;
    g.game.s.intTime = 100;
}

// Level 90: nine bosses wandering and bombing, and every enemy slot live
// with each kind in play. Clouds are the costliest enemies (each move rolls
// for every slot), so they take six slots. No slot is free, so nothing new
// is loaded.
void heavyBossWave(RealGame& g)
{
    startAt(g, 90);
    for (int slot = 0; slot <= 5; ++slot)
        putEnemy(g, slot, kind::Cloud, Single(2000 + 500 * slot), 400, bitmap::Cloud);
    putEnemy(g, 6, kind::Bug, 3000, 2550, bitmap::Bug);
    putEnemy(g, 7, kind::Fly, 3500, 2050, bitmap::Fly);
    putEnemy(g, 8, kind::DroppedBug, 4000, 700, bitmap::Bug);
    putEnemy(g, 9, kind::DroppedFly, 4500, 700, bitmap::Fly);
    putEnemy(g, 10, kind::BossBomb, 5000, 1500, bitmap::BossBomb);
    GameState& s = g.game.s;
    for (int boss = 0; boss <= 8; ++boss) {
        s.sngBossHealth[boss] = 1;
        s.picBoss[boss].Left = Single(1500 + 400 * boss);
        s.picBoss[boss].Top = Single(400 + 150 * boss);
        s.picBoss[boss].Picture = g.pictures.LoadPicture(bitmap::Boss1);
    }
}

// The same wave with every enemy slot free: each boss may bomb each slot,
// and every bomb loads its picture from disk.
void bombingBossWave(RealGame& g)
{
    heavyBossWave(g);
    GameState& s = g.game.s;
    for (int slot = 0; slot <= 10; ++slot) {
        s.intBadType[slot] = kind::Free;
        s.picBad[slot].Left = playfield::ParkedLeft;
    }
}

// Level 1 with its one bug on the way.
void firstLevel(RealGame& g)
{
    startAt(g, 1);
    putEnemy(g, 0, kind::Bug, 5000, 2550, bitmap::Bug);
}

// Each iteration ticks from the same prepared state; restoring it is not
// timed.
void BM_Tick(benchmark::State& state, void (*prepare)(RealGame&))
{
    RealGame g{Generator()};
    prepare(g);
    const GameState prepared = g.game.s;
    for (auto _ : state) {
        state.PauseTiming();
        g.game.s = prepared;
        state.ResumeTiming();
        g.game.timGame_Timer();
    }
    benchmark::DoNotOptimize(g.game.s);
    if (!g.forms.shown.empty())
        state.SkipWithError("a window was shown: the tick was not an ordinary one");
}

BENCHMARK_CAPTURE(BM_Tick, level90_nine_bosses_all_slots_live, heavyBossWave)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick, level90_nine_bosses_all_slots_free, bombingBossWave)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick, level1, firstLevel)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace
