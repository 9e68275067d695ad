// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/game.h"
#include "game/high_score_update.h"
#include "game/shown_texts.h"
#include "runtime/conversions.h"

void Game::randomizeFromClock() { rt.random.Randomize(rt.clock.Timer()); }

void Game::createBosses(Integer last)
{
    for (s.intCount = 0; s.intCount <= last; s.intCount += 1)
        CreateBug(kind::Boss, s.intCount);
}

void Game::timGame_Timer()
{
    // Errors pass on to the runtime until a loss is announced; from then to
    // the end of this tick they are ignored.
    tickErrors = ErrorMode{};

    randomizeFromClock();
    s.intTime -= 1;
    s.fraGameCaption = {texts::Level, Str(s.intLevel)};
    s.lblTimeCaption = {texts::TimeLeft, Str(s.intTime)};

    if (s.intTime < 1) {
        s.intLevel += 1;
        if (isBossLevel(s.intLevel))
            createBosses(lastWaveBoss(s.intLevel));
        s.intTime = levelTime(s.intLevel);
        rt.forms.MsgBox(texts::WelcomeToLevel + Str(s.intLevel), texts::Congrats);
    }

    // The reset inside the loss leaves intCount at 5, so the test goes on
    // with slot 6; those slots are parked by then and cannot lose again.
    for (s.intCount = 0; s.intCount <= playfield::LastEnemySlot; s.intCount += 1) {
        if (s.picBad[s.intCount].Left < playfield::ManReach) {
            rt.forms.MsgBox(texts::GameOver, texts::YouLose);
            tickErrors.begin();
            tickErrors.run([&] { HighScoreUpdate(s, rt); });
            tickErrors.run([&] { Load(); });
        }
    }

    schedule();
}
