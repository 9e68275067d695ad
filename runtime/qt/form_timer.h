// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

#include <QObject>
#include <QTimer>

#include "runtime/timer_state.h"

// A real timer that follows a timer of the game's state. Its handler is never
// entered again while it is still running (a modal box inside it runs an event
// loop of its own), and it keeps firing while other modal windows are open.
class FormTimer final : public QObject {
    Q_OBJECT

public:
    // state is read at every firing: a timer the game switched off in the
    // meantime stops instead of running its handler.
    FormTimer(const TimerState& state, std::function<void()> handler, QObject* parent = nullptr);

    // Starts the timer when the game switched it on, stops it when it was
    // switched off. Switching on a running timer does not restart its interval.
    // The interval is read as the timer starts: the game never changes one.
    void follow();
    void stop();
    bool isActive() const { return timer_.isActive(); }

    // While the other timer's handler runs (a modal box inside it), this one
    // does not: a firing that comes due then is skipped, and the timer fires
    // again after its next interval.
    void waitFor(const FormTimer& other) { waitsFor_ = &other; }

private:
    void fire();

    const TimerState& state_;
    std::function<void()> handler_;
    QTimer timer_;
    bool running_ = false;
    const FormTimer* waitsFor_ = nullptr;
};
