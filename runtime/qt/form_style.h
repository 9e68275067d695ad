// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

#include "runtime/twips.h"

class QWidget;

// What every window of the game shares: a fixed single border with the close
// box only, centred on the screen, white, with the program's icon.

// A rectangle of the design, in twips, as pixels.
QRect pxRect(int leftTwips, int topTwips, int widthTwips, int heightTwips);

// The one font of the game's own windows and of the playfield's texts.
QFont formFont();

// Sets up a top-level window. A window without a taskbar button is made a
// tool window, which desktops keep off their taskbars.
void applyFormStyle(QWidget* window, bool taskbarButton);

// Fixes the size of a client area, given in twips: a dialog's whole inside,
// or the main window's part below its menu bar.
void setClientSize(QWidget* client, int widthTwips, int heightTwips);

// Centres a window that applyFormStyle set up on its screen, by the frame
// a window manager gives it once that frame is there.
void centreOnScreen(QWidget* window);
