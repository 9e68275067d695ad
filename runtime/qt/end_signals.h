// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

// SIGTERM, SIGHUP and SIGINT (the desktop's logout, a closed terminal,
// Ctrl+C) end the game as they would, but from the event loop and only after
// beforeEnd has run, so that a save still waiting is made first. Needs the
// application object.
void endOnSignals(std::function<void()> beforeEnd);
