// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Waits, bounded, until a shown window has the keyboard focus. The offscreen
// platform activates a window as it shows; under a Wayland compositor only the
// compositor gives the focus, a little after the window maps, and QTest's own
// wait for an active window merely warns there and waits for the mapping.
inline bool waitForActive(QWidget* window)
{
    return QTest::qWaitForWindowExposed(window)
        && QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}
