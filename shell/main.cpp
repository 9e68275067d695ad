// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <iostream>

#include <QApplication>

#include "runtime/qt/program_icon.h"
#include "shell/command_line.h"
#include "shell/mod_start.h"

int main(int argc, char* argv[])
{
    // Before QApplication, which would load a platform plugin and need a display.
    if (const auto status = answerCommandLine(argc, argv, SKITTERFALL_VERSION, std::cout, std::cerr))
        return *status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Skitterfall"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.skitterfall.Skitterfall"));
    QApplication::setWindowIcon(programIcon());
    return Main();
}
