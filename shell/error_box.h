// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/runtime_error.h"

class QWidget;

// An error that no handler ignores: the runtime's error box shows its number,
// text and file, and when it is closed the program ends at once with a
// failure status. No game code runs after the box and nothing is written.
[[noreturn]] void endWithErrorBox(const RuntimeError& error, QWidget* parent);
