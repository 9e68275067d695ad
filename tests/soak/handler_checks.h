// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "game/game_state.h"
#include "snapshot.h"

// The effects of the handlers between ticks, each from the state before it.
// Each throws SoakFailure on the first difference.

// The level select's timer applied `level`: its time, the new wave's bosses,
// every enemy slot free and parked, the game running.
void expectLevelApplied(const Snapshot& before, const GameState& after, int level);

// An explosion sweep: nothing left exploding on the playfield, live enemies
// and damaged bosses untouched, a boss wave with no boss left ending.
void expectSwept(const Snapshot& before, const GameState& after);

// A drag-over of enemy box i: the slot free and exploding where it was.
void expectEnemyHit(const Snapshot& before, const GameState& after, int i);

// A drag-over of boss box b: a tenth more damage and a jolt of -500..499
// twips kept within 1420..6000.
void expectBossHit(const Snapshot& before, const GameState& after, int b);

// Pause or resume, by the state of the tick's timer.
void expectPauseToggled(bool wasRunning, const GameState& after);
