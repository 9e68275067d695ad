// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/game_forms.h"

class FrmGame;

// The game's boxes and modal windows, shown over the main window. Before
// each opens, the main window shows the state as the handler has left it so
// far: the player sees the new level's caption behind its congratulation.
// The window is only kept here, so it may be made after these forms, as it
// shows the game that uses them: it is given by its address, which is all
// there is of it then.
class QtForms final : public GameForms {
public:
    explicit QtForms(FrmGame* window) : window_(*window) { }

    void MsgBox(const std::string& prompt, const std::string& title) override;
    [[nodiscard]] std::optional<std::string> ShowName() override;
    void ShowScores(const ScoreWindowHandlers& handlers) override;
    void ShowCheat(const LevelSelectHandlers& handlers) override;
    void End() override;

private:
    FrmGame& window_;
};
