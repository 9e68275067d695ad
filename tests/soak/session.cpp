// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "session.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

#include "bomb_targets.h"
#include "handler_checks.h"
#include "soak_failure.h"

namespace {

constexpr double StartOfDay = 86400 - 60;

int band(int level)
{
    if (level <= 0)
        return 0;
    if (level <= 9)
        return 1;
    if (isBossLevel(level))
        return 2;
    return level < 100 ? 3 : 4;
}

} // namespace

double SimClock::Timer() { return std::fmod(StartOfDay + static_cast<double>(now_) / 1000.0, 86400.0); }

Session::Session(std::uint64_t seed) : rng_(seed), random_(seed) { game_.s.strFile = "Scores.dat"; }

std::string Session::where() const
{
    std::ostringstream out;
    out << "tick " << figures_.ticks << ", " << now_ << " ms simulated, level " << game_.s.intLevel.value()
        << ", in or after " << lastHandler_;
    return out.str();
}

int Session::nextLevel()
{
    if (levels_.empty()) {
        for (int level = -9; level <= 99; ++level)
            levels_.push_back(level);
        std::shuffle(levels_.begin(), levels_.end(), rng_);
    }
    const int level = levels_.back();
    levels_.pop_back();
    return level;
}

void Session::play(long long ticks, double wallSeconds)
{
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed
        = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    // Start-up: the reset runs before the window shows, then the tick runs.
    handle("Load", [&] { game_.Load(); });
    ticksToNextSelect_ = between(20, 300);
    for (long long round = 0; figures_.ticks < ticks; ++round) {
        if (round % 4096 == 0 && elapsed() > wallSeconds)
            break;
        // A good player acts several times a tick.
        runTimers(now_ + (skill_ == 2 ? between(1, 100) : between(1, 400)));
        playerActs();
    }
}

void Session::modal(Ms duration)
{
    ++modals_;
    // It takes the mouse: a drag under way ends.
    drag_.end();
    timers_.follow(now_);
    runTimers(now_ + duration);
    --modals_;
}

void Session::runTimers(Ms until)
{
    while (const auto firing = timers_.next(until)) {
        now_ = std::max(now_, firing->at);
        fire(firing->id);
    }
    now_ = std::max(now_, until);
    figures_.simulatedMs = now_;
}

void Session::fire(TimerId id)
{
    if (!timers_.fire(id))
        return;
    switch (id) {
    case TimerId::Game: tick(); break;
    case TimerId::Explode: sweep(); break;
    case TimerId::Cheat: applyLevel(); break;
    }
    timers_.done(id, now_);
    timers_.follow(now_);
}

void Session::tick()
{
    GameState& s = game_.s;
    const Snapshot before = Snapshot::of(s);
    TickRecord record;
    tick_ = &record;
    const long long handlersBefore = handlers_;
    ++figures_.ticks;
    ++figures_.ticksAt[static_cast<std::size_t>(band(before.level))];
    if (modals_ > 0)
        ++figures_.ticksInsideOtherWindows;
    --ticksToNextSelect_;
    handle("timGame_Timer", [&] { game_.timGame_Timer(); });
    tick_ = nullptr;
    record.nestedHandlers = handlers_ - handlersBefore > 1;
    expectTick(before, s, record);
    if (record.lossResult) {
        // A new game: a new player, who soon jumps to another level, and a
        // good one then plays on without jumping again.
        skill_ = static_cast<int>(rng_() % 3);
        ticksToNextSelect_ = between(1, 150);
        marathon_ = false;
    }
    figures_.highestLevel = std::max(figures_.highestLevel, s.intLevel.value());
}

void Session::sweep()
{
    const Snapshot before = Snapshot::of(game_.s);
    ++figures_.sweeps;
    if (tick_)
        ++figures_.sweepsInsideTicks;
    handle("timExplode_Timer", [&] { game_.timExplode_Timer(); });
    expectSwept(before, game_.s);
    if (isBossLevel(before.level) && before.time != 1 && game_.s.intTime == 1)
        ++figures_.wavesCleared;
}

void Session::applyLevel()
{
    SOAK_EXPECT(levelSent.has_value(), "the level select's timer fired with no level sent");
    const int level = *levelSent;
    levelSent.reset();
    const Snapshot before = Snapshot::of(game_.s);
    handle("timCheat_Timer", [&] { game_.timCheat_Timer(); });
    expectLevelApplied(before, game_.s, level);
    ++figures_.levelSelects;
    ++figures_.selected[static_cast<std::size_t>(level + 9)];
}

void Session::playerActs()
{
    GameState& s = game_.s;
    // A halted game (paused, or the level select closed with its close box)
    // is soon resumed with Pause.
    const bool halted = !s.timGame.Enabled;
    // Past level 100 the clouds drift off to the right, where nothing can
    // hit them, and soon the game can no longer be lost: a good player plays
    // a hundred levels of that, then jumps away rather than wait some forty
    // hours for the levels to leave the game's 16-bit range, whose end the
    // fault tests look at.
    const bool stuck = s.intLevel > 200;
    if (ticksToNextSelect_ <= 0 && !halted && (!marathon_ || stuck)) {
        ticksToNextSelect_ = between(20, 300);
        marathon_ = skill_ == 2;
        handle("mnuHelpCheat_Click", [&] { game_.mnuHelpCheat_Click(); });
        return;
    }
    const int r = static_cast<int>(rng_() % 1000);
    if ((halted && r < 300) || (!halted && r < 8)) {
        const bool wasRunning = s.timGame.Enabled;
        handle("mnuPause_Click", [&] { game_.mnuPause_Click(); });
        expectPauseToggled(wasRunning, s);
        ++figures_.pauses;
    } else if (r < 11) {
        handle("mnuFileView_Click", [&] { game_.mnuFileView_Click(); });
    } else if (r < 13) {
        handle("mnuHelpHelp_Click", [&] { game_.mnuHelpHelp_Click(); });
    } else if (r < 15) {
        handle("mnuHelpAbout_Click", [&] { game_.mnuHelpAbout_Click(); });
    } else if (r < 500) {
        drag();
    }
}

// The box the player goes for: a good player takes the live enemy nearest
// the man, and a boss when no enemy is left; a careless one anything on the
// playfield.
std::optional<Target> Session::choose()
{
    const GameState& s = game_.s;
    const std::vector<Target> boxes = visibleBoxes(s);
    if (boxes.empty())
        return std::nullopt;
    if (static_cast<int>(rng_() % 2) < skill_) {
        std::optional<Target> nearest;
        std::optional<Target> boss;
        for (const Target& t : boxes) {
            if (t.boss && s.sngBossHealth[t.index] > 0 && s.sngBossHealth[t.index] <= 3.99f)
                boss = t;
            if (!t.boss && s.intBadType[t.index] != 0
                && (!nearest || s.picBad[t.index].Left < s.picBad[nearest->index].Left))
                nearest = t;
        }
        if (nearest)
            return nearest;
        if (boss)
            return boss;
    }
    return boxes[rng_() % boxes.size()];
}

// One press on the bomb and a drag over a few boxes, each move of the
// pointer running what the drag's rule says. A modal box that opens
// meanwhile ends the drag, as it takes the mouse.
void Session::drag()
{
    // Where on the bomb it is pressed sets only where the outline is drawn.
    if (!drag_.press(game_.s, PixelPoint{}))
        return;
    const int strokes = 1 + static_cast<int>(rng_() % 3);
    for (int stroke = 0; stroke < strokes && drag_.dragging(); ++stroke) {
        const auto target = choose();
        if (!target)
            break;
        const int events = 1 + static_cast<int>(rng_() % (target->boss ? 12 : 3));
        for (int e = 0; e < events; ++e) {
            runTimers(now_ + between(5, 40));
            if (!drag_.dragging())
                return;
            const auto point = pointOn(game_.s, *target, rng_);
            if (!point)
                break;
            for (const Target& box : drag_.moveTo(*point, game_.s))
                hit(box);
        }
    }
    drag_.end();
}

void Session::hit(const Target& t)
{
    const Snapshot before = Snapshot::of(game_.s);
    if (t.boss) {
        handle("picBoss_DragOver", [&] { game_.picBoss_DragOver(t.index); });
        expectBossHit(before, game_.s, t.index);
        ++figures_.bossHits;
    } else {
        handle("picBad_DragOver", [&] { game_.picBad_DragOver(t.index); });
        expectEnemyHit(before, game_.s, t.index);
        ++figures_.enemyHits;
    }
}
