// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <optional>

#include "game/game_state.h"

// Milliseconds of simulated time since the soak began.
using Ms = long long;

enum class TimerId { Game, Explode, Cheat };

// The main window's three timers as the real ones run them, on simulated
// time: a timer the game switched on starts its interval when the window
// next syncs (after every handler and before every modal window), one it
// switched off stops then, and a firing finds the game's switch off does
// nothing. A periodic timer that comes due while its handler still runs
// skips that firing, and so do the clean-up's and the level select's while
// a tick runs.
class SimTimers {
public:
    explicit SimTimers(const GameState& s);

    // Starts or stops each timer to match the game's switches, at now.
    void follow(Ms now);

    // The earliest firing due at or before until, of a timer whose handler
    // is not running; nullopt when none is.
    struct Firing {
        Ms at;
        TimerId id;
    };
    std::optional<Firing> next(Ms until) const;

    // The timer's handler runs (true) or the firing is void because the
    // game switched it off (false). Call done() when the handler returns.
    bool fire(TimerId id);
    void done(TimerId id, Ms now);

    bool running(TimerId id) const { return slot(id).running; }

private:
    bool waitsForTick(TimerId id) const;

    struct Slot {
        const TimerState* state;
        std::optional<Ms> due;
        bool running = false;
    };
    Slot& slot(TimerId id) { return slots_[static_cast<std::size_t>(id)]; }
    const Slot& slot(TimerId id) const { return slots_[static_cast<std::size_t>(id)]; }

    std::array<Slot, 3> slots_;
};
