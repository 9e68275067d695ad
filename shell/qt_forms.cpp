// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/qt_forms.h"

#include <QApplication>

#include "game/shown_texts.h"
#include "runtime/qt/message_box.h"
#include "shell/frm_cheat.h"
#include "shell/frm_game.h"
#include "shell/frm_name.h"
#include "shell/frm_scores.h"
#include "shell/shown_text.h"

void QtForms::MsgBox(const std::string& prompt, const std::string& title)
{
    window_.beforeModal();
    QString text = shownText(prompt);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The loss, which a reader is told at once, as it opens.
    if (title == texts::YouLose)
        window_.announce(text, Announcer::Urgency::Assertive);
    showMessageBox(MessageBox::Icon::None, shownText(title), text, &window_);
}

std::optional<std::string> QtForms::ShowName()
{
    window_.beforeModal();
    return FrmName::ask(&window_);
}

void QtForms::ShowScores(const ScoreWindowHandlers& handlers)
{
    window_.beforeModal();
    FrmScores::showModal(handlers, &window_, window_.guard());
}

void QtForms::ShowCheat(const LevelSelectHandlers& handlers)
{
    window_.beforeModal();
    FrmCheat::showModal(handlers, &window_, window_.guard());
}

void QtForms::End()
{
    // At once: no timer fires again and the event loop ends with no window.
    window_.stopTimers();
    QApplication::closeAllWindows();
    // exit returns to its caller; the exec call in Main then gives back this 0 as the program's
    // status.
    QApplication::exit(0);
}
