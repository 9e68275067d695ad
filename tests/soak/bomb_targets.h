// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <random>
#include <vector>

#include "game/box_layout.h"

// Where the dragged bomb can be: the boxes the playfield shows, found the way
// the window finds them.
using Target = BoxRef;

// Every box with a part inside the frame.
std::vector<Target> visibleBoxes(const GameState& s);

// The box the pointer is over at a random point of the visible part of t:
// t itself, or one drawn in front of it there.
std::optional<Target> boxUnderPointer(const GameState& s, const Target& t, std::mt19937_64& rng);
