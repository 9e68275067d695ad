// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/game.h"
#include "game/score_file.h"

// Starts a game: at start-up, before the main window is shown, and after
// every lost game. Captions, timers, the pause state and the boxes' Top and
// pictures are left as they are.
void Game::Load()
{
    s.intLevel = 1;
    s.intTime = levelTime(1);
    // From here on errors are ignored.
    resumeNext([&] { s.intFlap = 0; });
    for (s.intCount = 0; s.intCount <= playfield::LastEnemySlot; s.intCount += 1) {
        resumeNext([&] { s.intBadType[s.intCount] = kind::Free; });
        resumeNext([&] { s.sngBossHealth[s.intCount] = 0; });
        resumeNext([&] { s.picBad[s.intCount].Left = playfield::ParkedLeft; });
        // There is no boss box 10; that one statement fails and is skipped.
        resumeNext([&] { s.picBoss[s.intCount].Left = playfield::ParkedLeft; });
    }
    // The read counts intCount up to 5 whether or not the file is there.
    ReadScoreTable(s, rt.files);
}
