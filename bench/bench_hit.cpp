// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// One bomb hit, enemy or boss, with the real picture load from disk: a drag
// raises a hit for every pointer move over a box, so a hit must stay far
// below one frame.
#include <benchmark/benchmark.h>

#include "support/real_game.h"

namespace {

// The score file in memory, to show that a hit never uses it.
using RealGame = BasicRealGame<MemoryFiles, SystemClock>;

// A hit asks nothing of the windows or the score file.
void expectHitsOnly(benchmark::State& state, const RealGame& g)
{
    if (!g.forms.shown.empty() || g.files.reads != 0 || g.files.writes != 0)
        state.SkipWithError("a hit opened a window or used the score file");
}

void BM_EnemyHit(benchmark::State& state)
{
    RealGame g{Generator()};
    for (auto _ : state) {
        g.game.s.intBadType[5] = kind::Fly;
        g.game.picBad_DragOver(5);
    }
    benchmark::DoNotOptimize(g.game.s.picBad[5].Picture);
    expectHitsOnly(state, g);
}

// The hit that takes the boss from `before` to its next damage, repeated.
void BM_BossHit(benchmark::State& state, Single before)
{
    RealGame g{Generator()};
    GameState& s = g.game.s;
    s.picBoss[2].Left = 3000;
    for (auto _ : state) {
        s.sngBossHealth[2] = before;
        g.game.picBoss_DragOver(2);
    }
    benchmark::DoNotOptimize(s.picBoss[2].Picture);
    expectHitsOnly(state, g);
}

// The 15th hit loads one picture; the 30th loads two, the worst case.
BENCHMARK(BM_EnemyHit)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BossHit, boss2_hit15, 2.3999999f)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BossHit, explode_hit30, 3.8999984f)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace
