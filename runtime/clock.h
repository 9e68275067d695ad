// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

// The clock the game re-seeds its generator from.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since midnight, with their fraction.
    virtual double Timer() = 0;
};

// The system's local time.
class SystemClock final : public Clock {
public:
    double Timer() override;
};
