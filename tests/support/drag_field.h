// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <QtTest>

#include "support/game_window.h"

// The field the drag's window tests play on: two enemies side by side on the
// ground, A in slot 0 and B in slot 1, 40 x 20 pixels each: A covers
// playfield pixels 200..239, B 240..279, both 170..189.
inline constexpr Single BugTop = 2550;
inline constexpr Single LeftA = 3000;
inline constexpr Single LeftB = 3600;

// Pointer positions in playfield pixels: "a" and "a2" on A, "b" on B, and
// anything else open sky inside the frame.
inline QPoint pointNamed(const QString& name)
{
    if (name == QLatin1String("a"))
        return {210, 180};
    if (name == QLatin1String("a2"))
        return {230, 175};
    if (name == QLatin1String("b"))
        return {250, 180};
    return {200, 100};
}

// Routes from the bomb through those points, as rows of a data-driven test,
// with the hits each makes (every move into a box, over it and out of it is
// one) and whether B is destroyed.
inline void addHitRoutes()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<int>("hits");
    QTest::addColumn<bool>("destroysB");

    QTest::newRow("into A: its enter alone") << QStringList{"a"} << 1 << false;
    QTest::newRow("into A and over it") << QStringList{"a", "a2"} << 2 << false;
    QTest::newRow("into A and out") << QStringList{"a", "out"} << 2 << false;
    QTest::newRow("back and forth over A") << QStringList{"a", "out", "a", "out", "a2"} << 5 << false;
    QTest::newRow("from A straight into B") << QStringList{"a", "b"} << 3 << true;
}

// The outline the window shows while the bomb is dragged.
inline QWidget* outlineOf(GameWindow& w) { return w.window.findChild<QWidget*>(QStringLiteral("dragOutline")); }

// The game running, then paused from its menu: the bomb's drag mode manual.
inline void pauseGame(GameWindow& w)
{
    w.s.timGame.Enabled = true;
    w.window.run([&] { w.game.mnuPause_Click(); });
}
