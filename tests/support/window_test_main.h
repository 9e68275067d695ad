// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QTest>

#include "runtime/qt/focus_marks.h"
#include "runtime/qt/form_palette.h"

#include <cstdio>
#include <cstdlib>

// The end of a window test with the status of its run. On Wayland the process
// ends at once, without Qt's teardown of its Wayland connection: there Qt 6.4
// and 6.8 now and then wait forever for their Wayland event thread, after
// every test has passed.
inline int endWindowTest(int status)
{
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

// What QTEST_MAIN does for a widgets test, ended by endWindowTest.
template <class TestObject>
int runWindowTest(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // The focus marks and colours the game sets, as it starts.
    useFocusMarks();
    useFormPalette();
    TestObject tests;
    return endWindowTest(QTest::qExec(&tests, argc, argv));
}

#define WINDOW_TEST_MAIN(TestObject)                                                                                   \
    int main(int argc, char* argv[]) { return runWindowTest<TestObject>(argc, argv); }
