// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// What a program asks of its windows, whatever the program: boxes that return
// when the player has closed them, and the end.
class Forms {
public:
    virtual ~Forms() = default;
    // A message box with an OK button only.
    virtual void MsgBox(const std::string& prompt, const std::string& title) = 0;
    // Ends the program at once: every window closes, nothing is saved.
    virtual void End() = 0;
};
