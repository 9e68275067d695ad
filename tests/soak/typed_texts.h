// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

// What the soak player types into the game's dialogs, each with what the
// game must make of it.

// A name for the high-score table. The name dialog takes up to 32767 UTF-16
// units of any text, pasted line breaks and tabs included.
struct TypedName {
    std::string typed;
    // As the score file and the table must hold it: every control character
    // a blank, everything else as typed.
    std::string stored;
};
TypedName randomName(std::mt19937_64& rng);

// A text for the level select's two-character box, and the level it must
// give; nullopt when OK must refuse it.
struct LevelText {
    std::string text;
    std::optional<int> level;
};
// The text for level n (-9..99) in one of the ways a player may type it.
LevelText levelText(int n, std::mt19937_64& rng);
// Two characters that are not plainly a level number.
LevelText junkLevelText(std::mt19937_64& rng);
