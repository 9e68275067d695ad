// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <csignal>
#include <exception>
#include <iostream>

#include <QApplication>

#include "runtime/posix/disk_files.h"
#include "runtime/qt/end_signals.h"
#include "runtime/qt/focus_marks.h"
#include "runtime/qt/form_palette.h"
#include "runtime/qt/program_icon.h"
#include "runtime/qt/translations.h"
#include "shell/accessibility_bus.h"
#include "shell/accessible_windows.h"
#include "shell/character_set.h"
#include "shell/command_line.h"
#include "shell/error_box.h"
#include "shell/mod_start.h"
#include "shell/session_bus.h"
#include "shell/window_platform.h"
#include "shell/window_system.h"

int main(int argc, char* argv[])
{
    // A write past the file-size limit (ulimit -f) fails as any failed write
    // does, and a save that meets it keeps the old table, where the signal
    // would end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // Before QApplication, which would load a platform plugin and need a display.
    if (const auto status = answerCommandLine(argc, argv, SKITTERFALL_VERSION, std::cout, std::cerr))
        return *status;
    chooseUtf8CharacterSet();
    chooseWindowPlatform();
    withoutBusOfItsOwn();
    withoutHungAccessibilityBus(std::cerr);
    if (const auto status = refuseWithoutWindowSystem(std::cerr))
        return *status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Skitterfall"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.skitterfall.Skitterfall"));
    QApplication::setWindowIcon(programIcon());
    endOnSignals(DiskFiles::finishAll);
    installAccessibleWindows();
    useFocusMarks();
    useFormPalette();
    const Translations translations;
    // What escapes the windows' handlers, before the event loop (the splash,
    // the windows being made) or after it, ends as the handlers' errors do.
    try {
        return Main();
    } catch (...) {
        endWithErrorBox(asRuntimeError(std::current_exception()), nullptr);
    }
}
