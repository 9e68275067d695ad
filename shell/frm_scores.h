// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <vector>

#include "game/game_forms.h"
#include "runtime/qt/form_dialog.h"
#include "runtime/qt/painted_graphic.h"
#include "shell/error_box.h"

class QLabel;
class QPushButton;

// The score window frmScores: the five entries of the high-score table, as
// the rules' Load gives them when it opens, with Erase to clear them.
class FrmScores final : public FormDialog {
    Q_OBJECT

public:
    // Creates the window, runs its Load and shows it modally until it is
    // closed. Erase runs through run; by default an exception ends the
    // program through the error box over the window.
    static void showModal(ScoreWindowHandlers handlers, QWidget* parent, HandlerRunner run = {});

    explicit FrmScores(ScoreWindowHandlers handlers, QWidget* parent = nullptr, HandlerRunner run = {});

    // Runs the Load handler and shows the rows it gives.
    void Load();

    // The labels of row i, from its place to its time: a screen reader
    // reads them as one line.
    std::array<const QLabel*, 4> rowLabels(int i) const;
    // Each row as that line reads (its place, name, level and time, the
    // numbers without the blank before them), lying over its labels.
    std::vector<PaintedGraphic::Text> rowReadings() const;

private:
    void showRows(const ScoreRows& rows);
    QString rowLine(int i) const;

    ScoreWindowHandlers handlers_;
    HandlerRunner run_;
    QLabel* lblNumber[ScoreEntries] = {};
    QLabel* lblName[ScoreEntries] = {};
    QLabel* lblLevel[ScoreEntries] = {};
    QLabel* lblTime[ScoreEntries] = {};
    QPushButton* cmdErase;
    QPushButton* cmdOK;
};
