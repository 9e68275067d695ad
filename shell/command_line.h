// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <ostream>
#include <string_view>

// The game takes no arguments of its own. --help and --version are answered,
// and anything else refused, in the player's language, before any window
// system is touched, so they work without a display. Returns the exit status
// when the command line has been answered, nothing when the game is to start.
[[nodiscard]] std::optional<int> answerCommandLine(
    int argc, const char* const argv[], std::string_view version, std::ostream& out, std::ostream& err);
