// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/game.h"
#include "game/score_window.h"

namespace {

const char* const HelpText = "- Simple game. Click on the bomb hold\r\n"
                             "down the button and drag it over all\r\n"
                             "the bugs and clouds that appear.\r\n"
                             "When anything gets next to your man,\r\n"
                             "even a cloud above, you lose.\r\n"
                             "- The cheat feature lets you go to any\r\n"
                             "level you want instantly. Anything\r\n"
                             "over level 30 though gets insane.";

const char* const AboutText = "Made by the Skitterfall developers\r\n"
                              "Version " SKITTERFALL_VERSION "\r\n"
                              "August 26th, 2003\r\n"
                              "github.com/skitterfall/skitterfall";

} // namespace

// The game goes on behind the score window.
void Game::mnuFileView_Click() { rt.forms.ShowScores(scoreWindow(s, rt.files)); }

void Game::mnuFileExit_Click() { rt.forms.End(); }

// Decided on the tick's timer, not on the caption: after the level select was
// closed without OK the caption can read "&Pause" while the tick is stopped.
void Game::mnuPause_Click()
{
    if (s.timGame.Enabled) {
        s.timGame.Enabled = false;
        s.mnuPauseCaption = "Un&Pause";
        s.picBombDragMode = dragmode::Manual;
    } else {
        s.timGame.Enabled = true;
        s.mnuPauseCaption = "&Pause";
        s.picBombDragMode = dragmode::Automatic;
    }
}

void Game::mnuHelpHelp_Click() { rt.forms.MsgBox(HelpText, "Help"); }

void Game::mnuHelpAbout_Click() { rt.forms.MsgBox(AboutText, "About"); }

void Game::mnuHelpCheat_Click() { rt.forms.ShowCheat(levelSelect()); }
