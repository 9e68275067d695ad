// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include <QTest>

#include "doubles/state_diff.h"

// Checks that a state, or a part of one, equals the one expected, as ==
// does; a failure names each field that differs, with both values (see
// differences()). Returns from the test function on failure, as QVERIFY does.
#define COMPARE_STATE(actual, expected)                                                                                \
    do {                                                                                                               \
        if (!compareState(actual, expected, #actual, #expected, __FILE__, __LINE__))                                   \
            return;                                                                                                    \
    } while (false)

template <class T>
bool compareState(
    const T& actual, const T& expected, const char* actualText, const char* expectedText, const char* file, int line)
{
    if (actual == expected)
        return true;
    std::string diff = differences(actual, expected, actualText);
    if (diff.empty())
        diff = "in a field that differences() does not compare";
    const std::string message = std::string("'") + actualText + "' differs from '" + expectedText + "': " + diff;
    QTest::qFail(message.c_str(), file, line);
    return false;
}
