// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/game.h"
#include "runtime/conversions.h"

// One sweep parks every destroyed enemy and exploded boss still on the
// playfield, and ends a boss wave whose bosses are all gone. Errors are
// ignored throughout.
void Game::timExplode_Timer()
{
    Integer bossTotal = 0;
    for (s.intCount = 0; s.intCount <= playfield::LastEnemySlot; s.intCount += 1) {
        resumeNext([&] {
            Box& enemy = s.picBad[s.intCount];
            if (enemy.Left < playfield::OffScreenLeft && s.intBadType[s.intCount] == kind::Free)
                enemy.Left = playfield::ParkedLeft;
        });
        // There is no boss box 10: its statement fails and is skipped.
        resumeNext([&] {
            Single& damage = s.sngBossHealth[s.intCount];
            if (damage == 0 || (damage > BossExplodedAbove && s.picBoss[s.intCount].Left < playfield::OffScreenLeft)) {
                s.picBoss[s.intCount].Left = playfield::ParkedLeft;
                damage = 0;
            }
        });
        resumeNext([&] { bossTotal = CInt(bossTotal.value() + static_cast<double>(s.sngBossHealth[s.intCount])); });
    }
    resumeNext([&] {
        if (bossTotal == 0 && isBossLevel(s.intLevel))
            s.intTime = 1;
    });
    s.timExplode.Enabled = false;
}
