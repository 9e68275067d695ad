// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

#include "doubles/scripted_services.h"
#include "score_file_check.h"

class Session;

// The game's boxes and windows without a display, answered as a player
// would, through the hooks of the scripted windows: each stays open for a
// while (the timers go on meanwhile), the name dialog gets a random name or
// its close box, the score window loads and is sometimes erased,
// and the level select gets typed levels and junk. What the windows see of a
// lost game is checked against the file.
class SoakForms {
public:
    // Answers every call of forms from now on.
    SoakForms(Session& session, ScriptedForms& forms);
    SoakForms(const SoakForms&) = delete;
    SoakForms& operator=(const SoakForms&) = delete;

private:
    void MsgBox(const std::string& prompt, const std::string& title);
    std::optional<std::string> ShowName();
    void ShowScores(const ScoreWindowHandlers& window);
    void ShowCheat(const LevelSelectHandlers& dialog);
    void End();

    // A lost game between its game-over box and its score window.
    struct Loss {
        ScoreEntry result;
        ScoreTable before;
        bool qualifies = false;
        bool asked = false;
    };

    void expectTableIsFile();
    void expectSaved(const Loss& loss);
    void erase(const ScoreWindowHandlers& window);
    bool typeLevel(const LevelSelectHandlers& dialog);

    Session& session_;
    std::optional<Loss> loss_;
};
