// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bomb_targets.h"
#include "game/game.h"
#include "runtime/qt/qt_pictures.h"
#include "runtime/qt/qt_text_files.h"
#include "sim_timers.h"
#include "soak_failure.h"
#include "soak_figures.h"
#include "soak_forms.h"
#include "state_invariants.h"
#include "support/play_folder.h"
#include "tick_check.h"

// The clock the game re-seeds from: seconds since midnight of the simulated
// time, which starts a minute before midnight so the soak crosses it early.
class SimClock final : public Clock {
public:
    explicit SimClock(const Ms& now) : now_(now) { }
    double Timer() override;

private:
    const Ms& now_;
};

// One long run of the real game with the real generator, pictures and score
// file in a play folder of its own, played by a simulated player on
// simulated time. Every handler is followed by the checks of the state.
class Session {
public:
    explicit Session(std::uint64_t seed);

    // Plays until `ticks` ticks have run or `wallSeconds` have passed. Throws
    // SoakFailure at the first broken invariant.
    void play(long long ticks, double wallSeconds);

    const SoakFigures& figures() const { return figures_; }
    // Where the soak is: tick, simulated time and the handler last run.
    std::string where() const;

    // For the windows: a modal window is open for `duration`; the timers run
    // meanwhile, the player can do nothing else.
    void modal(Ms duration);
    // Runs a handler of the game and checks the state after it.
    template <class Handler>
    void handle(const char* name, Handler&& handler);

    Game& game() { return game_; }
    GameState& s() { return game_.s; }
    std::mt19937_64& rng() { return rng_; }
    SoakFigures& figures() { return figures_; }
    TickRecord* tickRecord() { return tick_; }
    // The player's own dice: true perMille times in a thousand, and a
    // duration from low to high.
    bool chance(int perMille) { return static_cast<int>(rng_() % 1000) < perMille; }
    Ms between(Ms low, Ms high) { return low + static_cast<Ms>(rng_() % static_cast<std::uint64_t>(high - low + 1)); }

    // The level the select's OK has sent to its timer.
    std::optional<int> levelSent;
    // The next level the player asks for: every level -9..99 in turn, in a
    // shuffled order.
    int nextLevel();

private:
    void runTimers(Ms until);
    void fire(TimerId id);
    void tick();
    void sweep();
    void applyLevel();
    void playerActs();
    std::optional<Target> choose();
    void drag();
    void hit(const Target& t);

    PlayFolder folder_;
    Ms now_ = 0;
    std::mt19937_64 rng_;
    SimClock clock_{now_};
    Generator random_;
    QtPictures pictures_;
    QtTextFiles files_;
    ScriptedForms forms_;
    SoakForms player_{*this, forms_};
    Game game_{Services{forms_, pictures_, files_, random_, clock_}};
    SimTimers timers_{game_.s};

    SoakFigures figures_;
    TickRecord* tick_ = nullptr;
    const char* lastHandler_ = "none";
    long long handlers_ = 0;
    int modals_ = 0;
    DragRule drag_;
    long long ticksToNextSelect_ = 0;
    std::vector<int> levels_;
    // How well the player defends in the current game: 0 to 2.
    int skill_ = 1;
    bool marathon_ = false;
};

template <class Handler>
void Session::handle(const char* name, Handler&& handler)
{
    lastHandler_ = name;
    ++handlers_;
    try {
        handler();
    } catch (const RuntimeError& e) {
        throw SoakFailure(std::string("unhandled runtime error in ") + name + ": " + errorBoxText(e));
    }
    lastHandler_ = name;
    // The player checks the windows itself: over a long run the record of
    // them would only grow.
    forms_.shown.clear();
    expectConsistent(game_.s);
    timers_.follow(now_);
}
