// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/form_timer.h"

// Follow carries the game's switch to the real timer, and each timeout checks that switch again
// before the handler runs.
FormTimer::FormTimer(const TimerState& state, std::function<void()> handler, QObject* parent)
    : QObject(parent), state_(state), handler_(std::move(handler))
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FormTimer::fire);
}

void FormTimer::follow()
{
    // QTimer's start would begin a running interval afresh, so an active timer is left alone.
    if (state_.Enabled && !timer_.isActive())
        timer_.start(state_.Interval);
    else if (!state_.Enabled && timer_.isActive())
        timer_.stop();
}

void FormTimer::stop() { timer_.stop(); }

void FormTimer::fire()
{
    if (!state_.Enabled) {
        timer_.stop();
        return;
    }
    // waitsFor_ is a bare pointer, so that timer must outlive this one's firings.
    if (running_ || (waitsFor_ && waitsFor_->running_))
        return;
    running_ = true;
    handler_();
    running_ = false;
}
