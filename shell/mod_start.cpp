// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/mod_start.h"

#include <QApplication>

#include "runtime/qt/form_style.h"
#include "runtime/qt/qt_pictures.h"
#include "runtime/qt/qt_text_files.h"
#include "shell/frm_splash.h"
#include "shell/game_windows.h"

int Main()
{
    // Made first and so gone last, after the windows: a save still waiting
    // for the play folder's lock is finished then, before the program ends.
    QtTextFiles files;
    QtPictures pictures;
    Generator random;
    SystemClock clock;

    {
        // Closing the splash must not count as closing the program's last window.
        QApplication::setQuitOnLastWindowClosed(false);
        FrmSplash frmSplash;
        centreOnScreen(&frmSplash);
        frmSplash.exec();
        QApplication::setQuitOnLastWindowClosed(true);
    }

    GameWindows program(files, pictures, random, clock);
    Game& game = program.game;
    FrmGame& frmGame = program.window;
    game.s.strFile = "Scores.dat";
    // The reset runs before the window first shows; the tick runs from then on.
    frmGame.run([&] { game.Load(); });
    frmGame.show();
    centreOnScreen(&frmGame);
    return QApplication::exec();
}
