// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/mod_start.h"

#include <QApplication>

#include "game/game.h"
#include "runtime/qt/form_style.h"
#include "runtime/qt/qt_pictures.h"
#include "runtime/qt/qt_text_files.h"
#include "shell/frm_game.h"
#include "shell/frm_splash.h"
#include "shell/qt_forms.h"

int Main()
{
    QtTextFiles files;
    QtPictures pictures;
    Generator random;
    SystemClock clock;
    QtForms forms(files);
    Game game(Services{forms, pictures, files, random, clock});
    game.s.strFile = "Scores.dat";

    {
        // Closing the splash must not count as closing the program's last window.
        QApplication::setQuitOnLastWindowClosed(false);
        FrmSplash frmSplash;
        centreOnScreen(&frmSplash);
        frmSplash.exec();
        QApplication::setQuitOnLastWindowClosed(true);
    }

    FrmGame frmGame(game);
    forms.attach(game, frmGame);
    // The reset runs before the window first shows; the tick runs from then on.
    frmGame.run([&] { game.Load(); });
    frmGame.show();
    centreOnScreen(&frmGame);
    return QApplication::exec();
}
