// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/game.h"
#include "game/shown_texts.h"
#include "runtime/conversions.h"

// Opening the dialog halts the game until a level is applied.
void Game::frmCheat_Load() { s.timGame.Enabled = false; }

// The level travels to the game only as the frame's caption, which the
// timer reads back. Text that is no number cannot become a level: it is
// refused with nothing changed, so the player can correct it.
bool Game::frmCheat_cmdOK_Click(const std::string& text)
{
    const auto number = StrOfText(text);
    if (!number)
        return false;
    s.timCheat.Enabled = true;
    s.fraGameCaption = {texts::Level, *number};
    return true;
}

LevelSelectHandlers Game::levelSelect()
{
    return {[this] { frmCheat_Load(); }, [this](const std::string& text) { return frmCheat_cmdOK_Click(text); }};
}

void Game::timCheat_Timer()
{
    s.timCheat.Enabled = false;
    s.timGame.Enabled = true;
    s.mnuPauseCaption = texts::Pause;
    s.picBombDragMode = dragmode::Automatic;
    s.intLevel = CInt(Val(Right(s.fraGameCaption.english(), 2)));
    // Boss slots are not cleared: bosses left from before stay, and the new
    // wave is over only when they are gone too.
    if (isBossLevel(s.intLevel))
        createBosses(lastWaveBoss(s.intLevel));
    s.intTime = levelTime(s.intLevel);
    s.intFlap = 0;
    for (s.intCount = 0; s.intCount <= playfield::LastEnemySlot; s.intCount += 1) {
        s.intBadType[s.intCount] = kind::Free;
        s.picBad[s.intCount].Left = playfield::ParkedLeft;
    }
}
