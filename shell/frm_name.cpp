// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/frm_name.h"

#include <QLineEdit>
#include <QPushButton>

#include "game/score_file.h"
#include "runtime/qt/form_style.h"

namespace {
constexpr int ClientWidth = 4695;
constexpr int ClientHeight = 615;
} // namespace

FrmName::FrmName(QWidget* parent) : FormDialog(parent, ClientWidth, ClientHeight, true)
{
    setWindowTitle(tr("You got a high score! Type in your name..."));

    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setGeometry(pxRect(120, 120, 3735, 375));
    // The toolkit's own limit, which the score file's reader is sized for.
    txtName->setMaxLength(LongestScoreName);
    // Window managers cut the caption short in a title bar this narrow: the
    // empty box asks for the name itself.
    txtName->setPlaceholderText(tr("Type in your name"));

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(pxRect(3960, 120, 615, 375));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // The text box first, so the player can type at once.
    setTabOrder(txtName, cmdOK);
}

std::optional<std::string> FrmName::ask(QWidget* parent)
{
    FrmName frmName(parent);
    centreOnScreen(&frmName);
    if (frmName.exec() != QDialog::Accepted)
        return std::nullopt;
    return frmName.txtName->text().toStdString();
}
