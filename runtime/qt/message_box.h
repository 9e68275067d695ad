// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMessageBox>

// A message box of the game or of the runtime: its title, its prompt and one
// OK button, modal over parent until it is dismissed. It is wide enough for a
// window manager's title bar to show the whole title beside the bar's
// buttons, its text has even margins, and OK carries no icon.
void showMessageBox(QMessageBox::Icon icon, const QString& title, const QString& prompt, QWidget* parent);

// The least width of a box whose title bar shows the whole title.
int titleBarWidth(const QString& title);
