// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "doubles/mid_game.h"

#include <string>

#include "game/bitmaps.h"
#include "game/enemy_kinds.h"
#include "game/playfield.h"

// Writes fixed values straight into the state, without running any game handler, and leaves the
// fields it does not name as the caller had them.
void midGame(GameState& s)
{
    s.strFile = "Scores.dat";
    s.intLevel = 7;
    s.intTime = 33;
    s.intFlap = 4;
    s.intChance = 17;
    s.intNewType = 3;
    s.intCount = 9;
    s.intPos = 2;
    s.intTotal = 3;
    for (int i = 0; i < playfield::EnemySlots; ++i) {
        s.intBadType[i] = i % 2 == 0 ? kind::Bug : kind::Cloud;
        s.picBad[i].Left = static_cast<Single>(1000 + 300 * i);
        s.picBad[i].Top = static_cast<Single>(400 + 10 * i);
        s.picBad[i].Picture = Picture{i == 3 ? bitmap::Explode : bitmap::Bug, nullptr};
    }
    // Must follow the loop, which gave the odd slot 3 the kind Cloud; its box keeps the Explode
    // picture.
    s.intBadType[3] = kind::Free; // blown up, still on the playfield
    for (int i = 0; i < playfield::BossSlots; ++i) {
        s.sngBossHealth[i] = 1.5f;
        s.picBoss[i].Left = static_cast<Single>(2000 + 100 * i);
        s.picBoss[i].Top = static_cast<Single>(600 + 20 * i);
        s.picBoss[i].Picture = Picture{bitmap::Boss2, nullptr};
    }
    // Written out by hand, so these must be kept in step with intLevel and intTime above.
    s.fraGameCaption = {texts::Level, " 7"};
    s.lblTimeCaption = {texts::TimeLeft, " 33"};
    s.timExplode.Enabled = true;
    for (int i = 0; i < 5; ++i) {
        s.strScoreName[i] = "Old" + std::to_string(i);
        // From level 9 with time 0 down to level 5 with time 40.
        s.intScoreLevel[i] = 9 - i;
        s.intScoreTime[i] = 10 * i;
    }
}
