// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <compare>
#include <cstdint>

#include "runtime/runtime_error.h"

// The game's Integer: 16 bits, signed, and every result that leaves
// -32768..32767 is an Overflow error instead of wrapping, as the rules assume.
class Integer {
public:
    constexpr Integer() = default;
    // Implicit on purpose: storing an out-of-range number overflows like any
    // other assignment.
    constexpr Integer(int v) : value_(checked(v)) { }

    constexpr int value() const { return value_; }

    friend constexpr Integer operator+(Integer a, Integer b) { return Integer(a.value_ + b.value_); }
    friend constexpr Integer operator-(Integer a, Integer b) { return Integer(a.value_ - b.value_); }
    friend constexpr Integer operator*(Integer a, Integer b) { return Integer(a.value_ * b.value_); }
    constexpr Integer operator-() const { return Integer(-value_); }
    constexpr Integer& operator+=(Integer b) { return *this = *this + b; }
    constexpr Integer& operator-=(Integer b) { return *this = *this - b; }

    friend constexpr bool operator==(Integer a, Integer b) = default;
    friend constexpr auto operator<=>(Integer a, Integer b) = default;

private:
    static constexpr std::int16_t checked(int v)
    {
        if (v < -32768 || v > 32767)
            throw RuntimeError::overflow();
        return static_cast<std::int16_t>(v);
    }

    std::int16_t value_ = 0;
};

// Single is the game's 32-bit float; positions and boss damage are Singles.
using Single = float;
