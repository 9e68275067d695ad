// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "game/numbered_caption.h"
#include "game/playfield.h"
#include "game/shown_texts.h"
#include "runtime/checked_array.h"
#include "runtime/integer.h"
#include "runtime/picture.h"
#include "runtime/timer_state.h"

// The game's names are the design's, so that every rule can be read beside
// the design it comes from: variables carry their type (intLevel,
// sngBossHealth, strFile), controls their kind (picBad, timGame, mnuPause,
// lblTime, txtCheat, cmdOK, fraGame), handlers are X_Click, X_Timer,
// X_DragOver and Load, the procedures CreateBug, MoveBug, Cloud and Boss, and
// the runtime's calls Str, CInt, Val, Rnd, LoadPicture and MsgBox. Our own
// helpers, which the design does not have, use ordinary modern C++ names
// (boxAt, levelTime, scoreName).

// A picture box of the playfield. Its position exists only here.
struct Box {
    Single Left = 0;
    Single Top = 0;
    ::Picture Picture;

    friend bool operator==(const Box&, const Box&) = default;
};

// The control arrays of the playfield's boxes.
using EnemyBoxes = CheckedArray<Box, playfield::EnemySlots>;
using BossBoxes = CheckedArray<Box, playfield::BossSlots>;

// The high-score table's entries, best first; a result enters in place of
// the last, the weakest.
inline constexpr int ScoreEntries = 5;
inline constexpr int LastScoreEntry = ScoreEntries - 1;

// The picture box's drag modes.
namespace dragmode {
inline constexpr int Manual = 0;
inline constexpr int Automatic = 1;
} // namespace dragmode

// Everything the game knows: the program-wide variables every window's
// handlers share, the positions and pictures of the playfield's boxes, and
// the captions and switches of the main window that the rules set. A plain
// value, so a test can set up any moment of a game and compare whole states.
struct GameState {
    GameState();

    Integer intLevel;
    Integer intTime;
    CheckedArray<Integer, playfield::EnemySlots> intBadType;
    // An entry for each enemy slot, one more than the boss slots: the last
    // belongs to no boss.
    CheckedArray<Single, playfield::EnemySlots> sngBossHealth;

    // Shared loop counters: each loop leaves its exit value for the next
    // user, and CreateBug reads intCount as the slot of the dropping enemy.
    Integer intCount;
    Integer intPos;
    Integer intTotal;

    Integer intFlap;
    Integer intChance;
    Integer intNewType;

    std::string strFile;
    CheckedArray<std::string, ScoreEntries> strScoreName;
    CheckedArray<Integer, ScoreEntries> intScoreLevel;
    CheckedArray<Integer, ScoreEntries> intScoreTime;

    EnemyBoxes picBad;
    BossBoxes picBoss;

    NumberedCaption fraGameCaption{texts::Level, "1"};
    NumberedCaption lblTimeCaption{texts::TimeLeft, "0"};
    std::string mnuPauseCaption = texts::Pause;
    int picBombDragMode = dragmode::Automatic;

    TimerState timGame{300, true};
    TimerState timExplode{1500, false};
    TimerState timCheat{1, false};

    friend bool operator==(const GameState&, const GameState&) = default;
};
