// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

#include "runtime/qt/form_dialog.h"

class QLineEdit;
class QPushButton;

// The name dialog frmName, asked after a result enters the high-score table.
class FrmName final : public FormDialog {
    Q_OBJECT

public:
    // Shows a new dialog modally: the typed text (UTF-8) when OK or Enter
    // closes it, nullopt when its close box does.
    [[nodiscard]] static std::optional<std::string> ask(QWidget* parent);

    explicit FrmName(QWidget* parent = nullptr);

private:
    QLineEdit* txtName;
    QPushButton* cmdOK;
};
