// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

// What the game asks of its windows. Every call is modal: it returns when the
// player has closed the box or window.
class Forms {
public:
    virtual ~Forms() = default;
    // A message box with an OK button only.
    virtual void MsgBox(const std::string& prompt, const std::string& title) = 0;
    // The name dialog frmName: the typed text when OK was pressed, nullopt
    // when it was closed with its close box.
    virtual std::optional<std::string> ShowName() = 0;
    // The score window frmScores.
    virtual void ShowScores() = 0;
    // The level-select dialog frmCheat.
    virtual void ShowCheat() = 0;
    // Ends the program at once: every window closes, nothing is saved.
    virtual void End() = 0;
};
