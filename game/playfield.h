// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/integer.h"

// The playfield's geometry and the lines the rules use, in twips from the
// top-left corner of the frame fraGame, y downwards.
namespace playfield {

inline constexpr int FrameWidth = 6255;
inline constexpr int FrameHeight = 3855;

// An enemy whose Left is below this has reached the man, whose right edge
// is at 720.
inline constexpr Single ManReach = 721;
// A box at this Left lies beyond the frame's right edge, out of play.
inline constexpr Single ParkedLeft = 8000;
// The schedule and the drops take a box whose Left is above this as off
// screen; the explosion clean-up takes one at this Left or more as off screen.
inline constexpr Single OffScreenLeft = 7800;

inline constexpr int EnemySlots = 11;
inline constexpr int BossSlots = 10;
// The rules count through the enemy slots 0 to this, boss slots too: there
// is no boss box of this number, so its statements fail.
inline constexpr int LastEnemySlot = EnemySlots - 1;

inline constexpr int EnemyWidth = 600;
inline constexpr int EnemyHeight = 300;
inline constexpr int BossSize = 450;

// The Top of an enemy on the ground: bugs walk there, dropped bugs and bombs
// land there.
inline constexpr Single GroundTop = 2550;
// No boss moves left of this on its own: it wanders left only while beyond
// it, and a jolt stops there.
inline constexpr Single BossMinLeft = 1420;

inline constexpr int ManLeft = 120;
inline constexpr int ManTop = 2280;
inline constexpr int ManSize = 600;
inline constexpr int GroundY = 2880;
inline constexpr int GroundRight = 6240;

inline constexpr int TimeLabelLeft = 120;
inline constexpr int TimeLabelTop = 240;
inline constexpr int TimeLabelWidth = 1215;
inline constexpr int TimeLabelHeight = 255;

} // namespace playfield

// A boss whose damage is above this has exploded. The damage starts at 1 and
// each hit adds 0.1, so that is the thirtieth hit.
inline constexpr Single BossExplodedAbove = 3.99f;
