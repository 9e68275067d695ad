// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <exception>
#include <iostream>

#include <QApplication>

#include "runtime/qt/program_icon.h"
#include "runtime/qt/translations.h"
#include "shell/command_line.h"
#include "shell/error_box.h"
#include "shell/mod_start.h"
#include "shell/window_platform.h"
#include "shell/window_system.h"

int main(int argc, char* argv[])
{
    // Before QApplication, which would load a platform plugin and need a display.
    if (const auto status = answerCommandLine(argc, argv, SKITTERFALL_VERSION, std::cout, std::cerr))
        return *status;
    chooseWindowPlatform();
    if (const auto status = refuseWithoutWindowSystem(std::cerr))
        return *status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Skitterfall"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.skitterfall.Skitterfall"));
    QApplication::setWindowIcon(programIcon());
    const Translations translations;
    // What escapes the windows' handlers, before the event loop (the splash,
    // the windows being made) or after it, ends as the handlers' errors do.
    try {
        return Main();
    } catch (...) {
        endWithErrorBox(asRuntimeError(std::current_exception()), nullptr);
    }
}
