// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <span>
#include <string>

#include "game/enemy_kinds.h"
#include "game/game_state.h"
#include "game/services.h"
#include "runtime/integer.h"
#include "runtime/on_error.h"

// The game's rules: the handlers of the main window and its timers, and the
// procedures they share. The windows call the handlers and show the state;
// everything the rules need from outside comes through Services.
class Game {
public:
    explicit Game(Services services) : rt(services) { }

    GameState s;

    // The Load handler of frmGame: resets the game and reads the score table.
    void Load();
    // One game tick, the Timer event of timGame.
    void timGame_Timer();
    // The explosion clean-up, the Timer event of timExplode.
    void timExplode_Timer();
    // Applies the level typed in the level select, the Timer event of timCheat.
    void timCheat_Timer();

    // The bomb dragged over an enemy box or a boss box.
    void picBad_DragOver(Integer Index);
    void picBoss_DragOver(Integer Index);

    // The menu commands.
    void mnuFileView_Click();
    void mnuFileExit_Click();
    void mnuPause_Click();
    void mnuHelpHelp_Click();
    void mnuHelpAbout_Click();
    void mnuHelpCheat_Click();

    // The level-select dialog: its Load handler, and its OK button with the
    // typed text. OK returns false, changing nothing, when the text does not
    // read as a number, so the dialog can stay open for a correction.
    void frmCheat_Load();
    [[nodiscard]] bool frmCheat_cmdOK_Click(const std::string& text);
    // Both, as the dialog is opened with them.
    LevelSelectHandlers levelSelect();

    // Places a new enemy of a kind in a slot.
    void CreateBug(Integer intBugType, Integer intBugNumber);
    // Moves one enemy, boss bomb or boss by one step.
    void MoveBug(Integer intBugType, Integer intBugSpeed, Integer intBugNumber);
    // A cloud's drops after its move, and a boss's bombs after its move.
    void Cloud();
    void Boss();

private:
    // The last step of every tick: who enters the playfield and who moves.
    void schedule();
    // The bosses of a boss wave, in boss slots 0 to last.
    void createBosses(Integer last);
    // A percentile roll, stored in intChance.
    void rollChance();
    // One of the kinds, by one draw.
    Integer drawKind(std::span<const int> kinds);
    // What the enemy of kind dropper drops into slot intPos.
    void drop(int dropper);
    void randomizeFromClock();

    Services rt;
    // The tick's error mode: errors are ignored from its game-over message on.
    ErrorMode tickErrors;
};

// The levels 10, 20, ... 100, whose waves are of bosses.
bool isBossLevel(Integer level);
// The last boss slot a boss level's wave fills, from slot 0: one boss for
// every ten levels.
Integer lastWaveBoss(Integer level);
// The ticks a level lasts: level x 10 + 50, at most 150.
Integer levelTime(Integer level);

// How a boss with this damage moves: damage 1 gives code 6, more damage 7
// and 8, and past that (code 9 on) the boss stands still.
Integer bossMoveCode(Single damage);
