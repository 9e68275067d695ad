// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/game_state.h"

// The score file as the soak and the fuzzers read it back, byte for byte and
// strictly: five records `"name",level,time` with CR LF, numbers with no
// blanks, no plus and no leading zeros, and nothing after the fifth line.
struct ScoreEntry {
    std::string name;
    int level = 0;
    int time = 0;
    friend bool operator==(const ScoreEntry&, const ScoreEntry&) = default;
};
using ScoreTable = std::array<ScoreEntry, 5>;

// One line, without its line end, as such a record.
std::optional<ScoreEntry> parseRecord(const std::string& line);

// nullopt with the reason in why when the bytes are not five such records.
std::optional<ScoreTable> parseScoreFile(const std::string& bytes, std::string& why);

ScoreTable tableOf(const GameState& s);
bool operator==(const ScoreTable& table, const GameState& s);

// Entry a ranks above entry b: a higher level, or the same level with fewer
// ticks left.
bool ranksAbove(const ScoreEntry& a, const ScoreEntry& b);

std::string describe(const ScoreTable& table);
