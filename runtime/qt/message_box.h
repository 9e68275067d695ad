// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include "runtime/qt/form_dialog.h"

class QLabel;
class QPushButton;

// A message box of the game or of the runtime: its title, its text in the
// desktop's font, and one OK button, the default, with no icon. It is wide
// enough for a window manager's title bar to show the whole title beside the
// bar's buttons, and its text keeps the layout's margin from the box's edges
// and from the icon, if it has one. Return, Escape, OK and the close box all
// dismiss it.
class MessageBox : public FormDialog {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    enum class Icon { None, Critical };

    // A box with a parent comes over that window; one without gets a
    // taskbar button of its own, so that it cannot be lost behind others.
    MessageBox(Icon icon, const QString& title, const QString& text, QWidget* parent);

    Icon icon() const { return icon_; }
    QString text() const;
    QLabel* textLabel() const { return text_; }
    // Null when the box has no icon.
    QLabel* iconLabel() const { return iconLabel_; }
    QPushButton* okButton() const { return ok_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Icon icon_;
    QLabel* text_;
    QLabel* iconLabel_ = nullptr;
    QPushButton* ok_;
};

// Shows a message box, modal over parent, until it is dismissed.
void showMessageBox(MessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent);

// The least width of a box whose title bar shows the whole title.
int titleBarWidth(const QString& title);
