// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// Where the game's random numbers come from. Tests script the draws; the
// game uses Generator.
class Random {
public:
    virtual ~Random() = default;
    // Re-seed from a clock value (seconds since midnight).
    virtual void Randomize(double seed) = 0;
    // A Single in [0, 1).
    virtual float Rnd() = 0;
};

// The game's own generator. A re-seed mixes the clock value into the current
// state rather than replacing it, so the many re-seeds within one tick, which
// mostly see the same clock value, never restart an earlier sequence.
class Generator final : public Random {
public:
    explicit Generator(std::uint64_t state = 0x5ce7fa11u) : state_(state) { }
    void Randomize(double seed) override;
    float Rnd() override;

private:
    std::uint64_t state_;
};
