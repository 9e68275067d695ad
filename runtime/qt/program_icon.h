// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

// The program's icon with every size it is drawn at (the built-in pictures
// under :/icons/), so a title bar, a taskbar and a window switcher each get
// a drawing made for their size instead of the 32-pixel one shrunk or blown up.
QIcon programIcon();
