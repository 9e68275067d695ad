// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/frm_cheat.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <utility>

#include "runtime/qt/form_style.h"

namespace {
// In twips, so the client area is 177 by 49 pixels.
constexpr int ClientWidth = 2655;
constexpr int ClientHeight = 735;
const QColor InfoBackground(0xE0, 0xE0, 0xE0);
} // namespace

FrmCheat::FrmCheat(LevelSelectHandlers handlers, QWidget* parent, HandlerRunner run)
    : FormDialog(parent, ClientWidth, ClientHeight, false), handlers_(std::move(handlers)),
      run_(run ? std::move(run) : endingWithErrorBox(this)), lblInfo(new QLabel(tr("Enter a level number..."), this)),
      txtCheat(new QLineEdit(this)), cmdOK(new QPushButton(tr("OK"), this))
{
    setWindowTitle(tr("Cheat"));

    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setGeometry(pxRect(120, 120, 1815, 255));
    QPalette infoPalette = lblInfo->palette();
    infoPalette.setColor(QPalette::Window, InfoBackground);
    lblInfo->setPalette(infoPalette);
    lblInfo->setAutoFillBackground(true);

    txtCheat->setObjectName(QStringLiteral("txtCheat"));
    txtCheat->setGeometry(pxRect(1920, 120, 615, 285));
    txtCheat->setMaxLength(2);
    // A screen reader names the text box by the label; with no & in its
    // caption, the label gives no access key.
    lblInfo->setBuddy(txtCheat);

    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(pxRect(120, 360, 2415, 255));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { run_([this] { cmdOK_Click(); }); });

    setTabOrder(txtCheat, cmdOK);
    txtCheat->setFocus();
}

void FrmCheat::showModal(LevelSelectHandlers handlers, QWidget* parent, HandlerRunner run)
{
    // The dialog lives on the stack and exec blocks until it closes, so the handlers last as long
    // as the click that uses them.
    FrmCheat dialog(std::move(handlers), parent, std::move(run));
    // Called through the dialog's copy because the parameter has been moved from. It runs outside
    // run_, so an exception from it reaches the caller of showModal.
    dialog.handlers_.load();
    centreOnScreen(&dialog);
    dialog.exec();
}

// Text that is no number is refused; it stays selected for the correction.
void FrmCheat::cmdOK_Click()
{
    if (handlers_.ok(txtCheat->text().toStdString())) {
        accept();
        return;
    }
    txtCheat->setFocus();
    txtCheat->selectAll();
}

// Escape does what the close box does, leaving the game halted.
void FrmCheat::keyPressEvent(QKeyEvent* event)
{
    // Returns before the base class sees the key, so Escape is not handled a second time there.
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    FormDialog::keyPressEvent(event);
}
