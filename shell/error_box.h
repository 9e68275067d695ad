// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

#include "runtime/runtime_error.h"

class QWidget;

// An error that no handler ignores: the runtime's error box shows its number,
// text and file, and when it is closed the program ends at once with a
// failure status. No game code runs after the box and nothing is written.
[[noreturn]] void endWithErrorBox(const RuntimeError& error, QWidget* parent);

// Runs a handler that Qt entered: a timer's, a menu's, a dialog's button.
using HandlerRunner = std::function<void(const std::function<void()>& handler)>;

// No exception may cross Qt's event loop: with this runner, any exception
// that escapes a handler ends the program through the error box over parent,
// as asRuntimeError names it, once beforeBox has stopped whatever would run
// behind the box.
HandlerRunner endingWithErrorBox(QWidget* parent, std::function<void()> beforeBox = {});
