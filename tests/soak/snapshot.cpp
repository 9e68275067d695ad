// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "snapshot.h"

// Copies the compared fields out of the live state by value, so the result still holds the old
// figures after a handler has changed that state.
Snapshot Snapshot::of(const GameState& s)
{
    Snapshot snap;
    snap.level = s.intLevel.value();
    snap.time = s.intTime.value();
    for (int i = 0; i < 11; ++i) {
        snap.kind[static_cast<std::size_t>(i)] = s.intBadType[i].value();
        snap.bad[static_cast<std::size_t>(i)] = s.picBad[i];
        snap.damage[static_cast<std::size_t>(i)] = s.sngBossHealth[i];
    }
    // boss has ten elements against eleven in the arrays above, so index 10 would run past its
    // end.
    for (int i = 0; i < 10; ++i)
        snap.boss[static_cast<std::size_t>(i)] = s.picBoss[i];
    snap.fraCaption = s.fraGameCaption.english();
    snap.explodeOn = s.timExplode.Enabled;
    return snap;
}

// Zero takes the blank too: 0 gives " 0" and 7 gives " 7", while -7 gives "-7".
std::string shown(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }
