// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/form_dialog.h"

#include <QKeyEvent>

#include "runtime/qt/form_style.h"

FormDialog::FormDialog(QWidget* parent, bool taskbarButton) : QDialog(parent) { applyFormStyle(this, taskbarButton); }

FormDialog::FormDialog(QWidget* parent, int clientWidthTwips, int clientHeightTwips, bool taskbarButton)
    : FormDialog(parent, taskbarButton)
{
    setClientSize(this, clientWidthTwips, clientHeightTwips);
    setFont(formFont());
}

void FormDialog::keyPressEvent(QKeyEvent* event)
{
    // Swallowed, not passed on: QDialog would reject, and the window behind
    // has no use for it. The close box still rejects.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
