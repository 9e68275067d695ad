// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs script on the modal dialog that show() opens, while it is open. A
// dialog the script leaves open is closed with its close box, so a failing
// check cannot leave the test waiting. Returns whether the script ran: false
// when no dialog of that type opened.
template <class Dialog>
bool whileModal(const std::function<void()>& show, const std::function<void(Dialog&)>& script)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        ran = true;
        script(*dialog);
        if (dialog->isVisible())
            dialog->close();
    });
    show();
    return ran;
}
