// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <random>
#include <vector>

#include "game/drag_rule.h"

// Where the dragged bomb can be: the boxes the playfield shows, found the way
// the window finds them.
using Target = BoxRef;

// Every box with a part inside the frame.
std::vector<Target> visibleBoxes(const GameState& s);

// A random point of the visible part of t, where the pointer goes for it.
std::optional<PixelPoint> pointOn(const GameState& s, const Target& t, std::mt19937_64& rng);
