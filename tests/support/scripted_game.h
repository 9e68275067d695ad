// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "doubles/scripted_services.h"
#include "game/game.h"

// A game wired to scripted services, reset as at start-up unless told not
// to, for a QtTest test: a draw or a name past the script fails the running
// row with QtTest, naming it, and the test's other rows and functions still
// run.
struct ScriptedGame {
    ScriptedGame();
    ScriptedGame(const ScriptedGame&) = delete;
    ScriptedGame& operator=(const ScriptedGame&) = delete;

    ScriptedRandom random;
    ScriptedForms forms;
    ScriptedPictures pictures;
    MemoryFiles files;
    FixedClock clock;
    Game game{Services{forms, pictures, files, random, clock}};
    GameState& s = game.s;

    // As Main and the main window's Load leave it.
    ScriptedGame& started();
};
