// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "game/game_state.h"
#include "runtime/forms.h"

// One row of the score window: an entry's name, level and time as shown.
struct ScoreRow {
    std::string name;
    std::string level;
    std::string time;

    bool operator==(const ScoreRow&) const = default;
};
using ScoreRows = std::array<ScoreRow, ScoreEntries>;

// The score window's handlers, from the rules: Load as it opens and its Erase
// button, each giving the rows to show.
struct ScoreWindowHandlers {
    std::function<ScoreRows()> load;
    std::function<ScoreRows()> erase;
};

// The level select's handlers, from the rules: Load as it opens, and OK with
// the typed text, which says whether the dialog closes.
struct LevelSelectHandlers {
    std::function<void()> load;
    std::function<bool(const std::string&)> ok;
};

// The game's own windows besides the boxes. Every call is modal: it returns
// when the player has closed the window. A window only shows and asks; what
// its buttons do is the rules', given with the call.
class GameForms : public Forms {
public:
    // The name dialog frmName: the typed text when OK was pressed, nullopt
    // when it was closed with its close box.
    [[nodiscard]] virtual std::optional<std::string> ShowName() = 0;
    // The score window frmScores.
    virtual void ShowScores(const ScoreWindowHandlers& handlers) = 0;
    // The level-select dialog frmCheat.
    virtual void ShowCheat(const LevelSelectHandlers& handlers) = 0;
};
