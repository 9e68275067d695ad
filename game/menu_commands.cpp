// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/game.h"
#include "game/score_window.h"
#include "game/shown_texts.h"

namespace {

const std::string AboutText = std::string(texts::MadeBy) + "\r\n" + texts::Version + SKITTERFALL_VERSION + "\r\n"
    + texts::Released + "\r\n" + texts::Address;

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
        s.mnuPauseCaption = texts::UnPause;
        s.picBombDragMode = dragmode::Manual;
    } else {
        s.timGame.Enabled = true;
        s.mnuPauseCaption = texts::Pause;
        s.picBombDragMode = dragmode::Automatic;
    }
}

void Game::mnuHelpHelp_Click() { rt.forms.MsgBox(texts::HelpText, texts::Help); }

void Game::mnuHelpAbout_Click() { rt.forms.MsgBox(AboutText, texts::About); }

void Game::mnuHelpCheat_Click() { rt.forms.ShowCheat(levelSelect()); }
