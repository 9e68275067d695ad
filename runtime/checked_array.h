// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>

#include "runtime/integer.h"

// A fixed array indexed from 0 whose out-of-range index is the runtime's
// "Subscript out of range" error, for the game's arrays and control arrays.
template <class T, std::size_t N>
class CheckedArray {
public:
    static constexpr int size() { return static_cast<int>(N); }

    T& operator[](Integer i) { return items_[index(i)]; }
    const T& operator[](Integer i) const { return items_[index(i)]; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    friend bool operator==(const CheckedArray&, const CheckedArray&) = default;

    std::array<T, N> items_{};

private:
    static std::size_t index(Integer i)
    {
        if (i.value() < 0 || i.value() >= static_cast<int>(N))
            throw RuntimeError::subscriptOutOfRange();
        return static_cast<std::size_t>(i.value());
    }
};
