// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

// The welcome picture shown before the game. A click on it, Enter, Space,
// Escape or its close box lets the game begin.
class FrmSplash final : public QDialog {
    Q_OBJECT

public:
    explicit FrmSplash(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
