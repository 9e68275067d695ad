// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/runtime_error.h"

// Runs one statement of a handler that ignores errors: a runtime error skips
// the rest of that statement (and ends any procedure it was in) and the
// handler goes on with its next statement.
template <class Statement>
void resumeNext(Statement&& statement)
{
    try {
        statement();
    } catch (const RuntimeError&) { }
}

// The same for handlers that start ignoring errors part-way through: until
// begin() an error passes on to the caller, from then on it is skipped.
class ErrorMode {
public:
    void begin() { ignoring_ = true; }
    bool ignoring() const { return ignoring_; }

    template <class Statement>
    void run(Statement&& statement)
    {
        if (ignoring_)
            resumeNext(statement);
        else
            statement();
    }

private:
    bool ignoring_ = false;
};
