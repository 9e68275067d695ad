// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/game_state.h"
#include "runtime/qt/form_dialog.h"
#include "runtime/text_file.h"
#include "shell/error_box.h"

class QLabel;
class QPushButton;

// The score window frmScores: the five entries of the high-score table, read
// from the file as it opens, with Erase to clear them.
class FrmScores final : public FormDialog {
    Q_OBJECT

public:
    // Creates the window, runs its Load and shows it modally until it is
    // closed. Erase runs through run; by default an exception ends the
    // program through the error box over the window.
    static void showModal(GameState& s, TextFiles& files, QWidget* parent, HandlerRunner run = {});

    FrmScores(GameState& s, TextFiles& files, QWidget* parent = nullptr, HandlerRunner run = {});

    // Reads the table from the file and shows it; an entry that cannot be
    // read shows what the table holds.
    void Load();

private:
    void cmdErase_Click();

    GameState& s_;
    TextFiles& files_;
    HandlerRunner run_;
    QLabel* lblName[5];
    QLabel* lblLevel[5];
    QLabel* lblTime[5];
    QPushButton* cmdErase;
    QPushButton* cmdOK;
};
