// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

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

// The outline the window shows while the bomb is dragged.
inline QWidget* outlineOf(GameWindow& w) { return w.window.findChild<QWidget*>(QStringLiteral("dragOutline")); }

// The game running, then paused from its menu: the bomb's drag mode manual.
inline void pauseGame(GameWindow& w)
{
    w.s.timGame.Enabled = true;
    w.window.run([&] { w.game.mnuPause_Click(); });
}
