// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/forms.h"
#include "runtime/text_file.h"

class FrmGame;
class Game;

// The game's boxes and modal windows, shown over the main window. Before
// each opens, the main window shows the state as the handler has left it so
// far: the player sees the new level's caption behind its congratulation.
class QtForms final : public Forms {
public:
    explicit QtForms(TextFiles& files) : files_(files) { }
    void attach(Game& game, FrmGame& window);

    void MsgBox(const std::string& prompt, const std::string& title) override;
    std::optional<std::string> ShowName() override;
    void ShowScores() override;
    void ShowCheat() override;
    void End() override;

private:
    TextFiles& files_;
    Game* game_ = nullptr;
    FrmGame* window_ = nullptr;
};
