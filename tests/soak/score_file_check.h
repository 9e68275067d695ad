// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/game_state.h"

// The score file as the soak reads it back, byte for byte and strictly: five
// records `"name",level,time` with CR LF, numbers with no blanks, no plus
// and no leading zeros, and nothing after the fifth line.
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

// The bytes of the file, or nullopt when it is not there.
std::optional<std::string> fileBytes(const std::string& path);

ScoreTable tableOf(const GameState& s);
bool operator==(const ScoreTable& table, const GameState& s);

// Entry a ranks above entry b: a higher level, or the same level with fewer
// ticks left.
bool ranksAbove(const ScoreEntry& a, const ScoreEntry& b);

// What a lost game must leave in the file: the table before, with the result
// in place of the weakest entry when it ranks above it, in rank order. Throws
// SoakFailure naming what differs.
void expectSavedResult(const ScoreTable& before, const ScoreEntry& result, const ScoreTable& saved);

std::string describe(const ScoreTable& table);
