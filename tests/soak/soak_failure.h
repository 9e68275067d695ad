// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>
#include <string>

// A broken invariant. Not a RuntimeError, so no handler that ignores errors
// can swallow it: it ends the soak where it was found.
class SoakFailure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Checks a condition and builds the failure's text only when it fails: the
// checks run after every handler, millions of times a minute.
#define SOAK_EXPECT(condition, message)                                                                                \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            throw SoakFailure(message);                                                                                \
    } while (false)
