// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/clock.h"

#include <chrono>
#include <ctime>

double SystemClock::Timer()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts whole seconds only, so what the conversion to time_t dropped is measured against
    // now.
    const double fraction = duration<double>(now - system_clock::from_time_t(t)).count();
    // 01:30:02.25 gives 3600 + 1800 + 2 + 0.25 = 5402.25.
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}
