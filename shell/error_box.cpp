// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/error_box.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

#include <QCoreApplication>

#include "runtime/posix/disk_files.h"
#include "runtime/qt/message_box.h"

void endWithErrorBox(const RuntimeError& error, QWidget* parent)
{
    // The error output keeps the English text; the box is in the player's
    // language.
    std::fprintf(stderr, "skitterfall: %s\n", errorBoxText(error).c_str());
    std::fflush(stderr);
    const std::string text = errorBoxText(error, [](const std::string& english) {
        return QCoreApplication::translate("Runtime", english.c_str()).toStdString();
    });
    showMessageBox(MessageBox::Icon::Critical, QStringLiteral("Skitterfall"), QString::fromStdString(text), parent);
    // Ends here, from inside whatever handler and modal loop raised the error:
    // unwinding would run the rest of the game's code. A save still waiting
    // for the play folder's lock is made first.
    DiskFiles::finishAll();
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
}

HandlerRunner endingWithErrorBox(QWidget* parent, std::function<void()> beforeBox)
{
    return [parent, beforeBox = std::move(beforeBox)](const std::function<void()>& handler) {
        try {
            handler();
        } catch (...) {
            const RuntimeError error = asRuntimeError(std::current_exception());
            if (beforeBox)
                beforeBox();
            endWithErrorBox(error, parent);
        }
    };
}
