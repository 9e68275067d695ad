// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "sim_timers.h"

SimTimers::SimTimers(const GameState& s) : slots_{Slot{&s.timGame, {}}, Slot{&s.timExplode, {}}, Slot{&s.timCheat, {}}}
{ }

void SimTimers::follow(Ms now)
{
    for (Slot& t : slots_) {
        if (t.state->Enabled && !t.due)
            t.due = now + t.state->Interval;
        else if (!t.state->Enabled)
            t.due.reset();
    }
}

std::optional<SimTimers::Firing> SimTimers::next(Ms until) const
{
    std::optional<Firing> first;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& t = slots_[i];
        if (waitsForTick(static_cast<TimerId>(i)))
            continue;
        if (t.due && !t.running && *t.due <= until && (!first || *t.due < first->at))
            first = Firing{*t.due, static_cast<TimerId>(i)};
    }
    return first;
}

bool SimTimers::fire(TimerId id)
{
    Slot& t = slot(id);
    if (!t.state->Enabled) {
        t.due.reset();
        return false;
    }
    t.running = true;
    return true;
}

bool SimTimers::waitsForTick(TimerId id) const { return id != TimerId::Game && slot(TimerId::Game).running; }

void SimTimers::done(TimerId id, Ms now)
{
    Slot& t = slot(id);
    t.running = false;
    if (t.due) {
        // The next interval counts from the firing; one that has passed while
        // the handler ran (a modal box inside it) counts from now.
        *t.due += t.state->Interval;
        if (*t.due <= now)
            *t.due = now + t.state->Interval;
    }
    if (id != TimerId::Game)
        return;
    // The firings the others skipped while the tick ran are gone: each fires
    // again at its next interval after them.
    for (Slot& other : slots_)
        if (&other != &t && other.due)
            while (*other.due <= now)
                *other.due += other.state->Interval;
}
