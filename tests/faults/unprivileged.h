// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string>

#include <QString>

// Runs part of a test in a child process that must end within `seconds`:
// one that hangs is stopped and fails the test instead of stalling the
// suite. The child's QTest failures show in the output and fail the test.
// `limits` runs in the child first.
void runInChild(int seconds, const std::function<void()>& part, const std::function<void()>& limits = {});

// Runs part of a test in a child process, as above, as a user whom file
// permissions stop: the test's own user, or "nobody" when the tests run as
// root, whom no mode keeps out. The folder is handed to that user first. A
// child that cannot become that user skips the test. `limits` runs in the
// child before the switch.
void runUnprivileged(
    const QString& folder, const std::function<void()>& part, const std::function<void()>& limits = {});

// Ends the child's part as skipped, with the reason printed.
[[noreturn]] void skipUnprivileged(const char* reason);
