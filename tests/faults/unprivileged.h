#pragma once

#include <functional>
#include <string>

#include <QString>

// Runs part of a test in a child process as a user whom file permissions
// stop: the test's own user, or "nobody" when the tests run as root, whom
// no mode keeps out. The folder is handed to that user first. The child's
// QTest failures show in the output and fail the test; a child that cannot
// become that user skips it. `limits` runs in the child before the switch.
void runUnprivileged(
    const QString& folder, const std::function<void()>& part, const std::function<void()>& limits = {});

// Ends the child's part as skipped, with the reason printed.
[[noreturn]] void skipUnprivileged(const char* reason);
