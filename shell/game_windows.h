// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/game.h"
#include "shell/frm_game.h"
#include "shell/qt_forms.h"

// The game with its main window and the boxes and windows it opens over it.
// The forms come first, holding only a reference to the window: the window is
// made last, as it shows the game, and nothing opens before it exists.
struct GameWindows {
    GameWindows(TextFiles& files, Pictures& pictures, Random& random, Clock& clock)
        : forms(&window), game(Services{forms, pictures, files, random, clock}), window(game)
    { }
    GameWindows(const GameWindows&) = delete;
    GameWindows& operator=(const GameWindows&) = delete;

    QtForms forms;
    Game game;
    FrmGame window;
};
