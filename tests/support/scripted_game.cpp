// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "support/scripted_game.h"

#include "support/out_of_script.h"

ScriptedGame::ScriptedGame()
{
    // Set at construction, so a script that runs out while started() loads the game already fails
    // the running row.
    random.onOutOfScript = failRunningRow;
    forms.onOutOfScript = failRunningRow;
}

ScriptedGame& ScriptedGame::started()
{
    s.strFile = "Scores.dat";
    game.Load();
    return *this;
}
