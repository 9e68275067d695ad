// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QTest>

#include <stdexcept>
#include <string>

// A test's own mistake (a script run out, a refused step): inside a QtTest
// row it fails that row, named, and the program goes on to the next; outside
// one (a benchmark) it throws, since there is no row to fail.
inline void failRunningRow(const std::string& message)
{
    if (QTest::currentTestFunction() == nullptr)
        throw std::logic_error(message);
    QTest::qFail(message.c_str(), __FILE__, __LINE__);
}
