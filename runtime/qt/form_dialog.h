// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

class QKeyEvent;

// A modal window of the game: the look every window shares, the windows'
// font, and no Escape key. None of the game's dialogs has a cancel button;
// its own button or the close box closes it, and a window where Escape
// stands for the close box says so itself.
class FormDialog : public QDialog {
    Q_OBJECT

public:
    FormDialog(QWidget* parent, int clientWidthTwips, int clientHeightTwips, bool taskbarButton);

protected:
    // The shared look alone, for a dialog that sizes itself and keeps the
    // desktop's font.
    FormDialog(QWidget* parent, bool taskbarButton);

    void keyPressEvent(QKeyEvent* event) override;
};
