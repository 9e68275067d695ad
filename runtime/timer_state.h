// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

// A timer as the game switches it; the windows run the real one to match.
struct TimerState {
    int Interval = 0;
    bool Enabled = false;

    friend bool operator==(const TimerState&, const TimerState&) = default;
};
