// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/random.h"

#include <bit>

namespace {

// splitmix64's finaliser: every bit of the input reaches every bit of the output.
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

} // namespace

void Generator::Randomize(double seed)
{
    state_ = mix(state_ ^ std::bit_cast<std::uint64_t>(seed)) + 0x9e3779b97f4a7c15u;
}

float Generator::Rnd()
{
    state_ += 0x9e3779b97f4a7c15u;
    // 24 bits fill a float's mantissa exactly, so the result is never 1.
    return static_cast<float>(mix(state_) >> 40) * (1.0f / 16777216.0f);
}
