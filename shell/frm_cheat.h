// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/game_forms.h"
#include "runtime/qt/form_dialog.h"
#include "shell/error_box.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The level-select dialog: the player types a level of up to two characters
// and presses OK. The level is applied by the main window's timCheat timer,
// which OK switches on; the close box, or Escape, leaves without a level.
class FrmCheat : public FormDialog {
    Q_OBJECT

public:
    // Opens the dialog modally over parent and returns once it has closed.
    // OK runs through run; by default an exception ends the program through
    // the error box over the dialog.
    static void showModal(LevelSelectHandlers handlers, QWidget* parent, HandlerRunner run = {});

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    FrmCheat(LevelSelectHandlers handlers, QWidget* parent, HandlerRunner run);
    void cmdOK_Click();

    LevelSelectHandlers handlers_;
    HandlerRunner run_;
    QLabel* lblInfo;
    QLineEdit* txtCheat;
    QPushButton* cmdOK;
};
