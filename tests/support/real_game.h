// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "doubles/scripted_services.h"
#include "game/bitmaps.h"
#include "game/enemy_kinds.h"
#include "game/game.h"
#include "runtime/qt/qt_pictures.h"
#include "runtime/qt/qt_text_files.h"
#include "support/out_of_script.h"

// The game with the real generator and the real pictures of the working
// directory, and windows that answer as the test queues: the score window
// runs its Load, as the real one does when it opens. By default the score
// file is the real one too, the clock stands still and the generator starts
// from a seed of the tests', so that a run repeats; the benchmarks take the
// system's clock, whose reads a tick's time includes, and the game's own
// start.
template <class Files = QtTextFiles, class GameClock = FixedClock>
struct BasicRealGame {
    ScriptedForms forms;
    QtPictures pictures;
    Files files;
    Generator random;
    GameClock clock;
    Game game{Services{forms, pictures, files, random, clock}};
    GameState& s = game.s;

    explicit BasicRealGame(Generator generator = Generator(20251222)) : random(generator)
    {
        s.strFile = "Scores.dat";
        forms.onScores = [](const ScoreWindowHandlers& window) { window.load(); };
        forms.onOutOfScript = failRunningRow;
    }
    BasicRealGame(const BasicRealGame&) = delete;
    BasicRealGame& operator=(const BasicRealGame&) = delete;

    // A bug at the man: the tick loses the game, which asks for a name (given
    // here) when the result ranks, saves the table, shows it and starts again.
    void lose(const std::string& name)
    {
        s.intBadType[0] = kind::Bug;
        s.picBad[0].Left = 700;
        s.picBad[0].Top = playfield::GroundTop;
        s.picBad[0].Picture = pictures.LoadPicture(bitmap::Bug);
        forms.names.push_back(name);
        game.timGame_Timer();
    }

    // The level select: the dialog opens, OK with the text, its timer fires.
    // A text that OK refuses is the test's mistake, and the level stays.
    void selectLevel(const std::string& text)
    {
        game.frmCheat_Load();
        if (!game.frmCheat_cmdOK_Click(text)) {
            failRunningRow("the level select refused \"" + text + "\"");
            return;
        }
        game.timCheat_Timer();
    }
};

using RealGame = BasicRealGame<>;
