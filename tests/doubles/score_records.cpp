// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "doubles/score_records.h"

#include <algorithm>
#include <sstream>

namespace {

// Turns the bytes of a score file, or a game state, into the same five-entry table, so that the
// two can be compared. parseScoreFile cuts the bytes at each CR LF and hands every line to
// parseRecord, which takes off the quoted name and has writtenNumber read both numbers. A failure
// at any step ends the parse with nullopt, and parseScoreFile adds the reason.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal integer as the game writes it: -32768..32767, a minus sign only
// when negative, no leading zeros.
std::optional<int> writtenNumber(const std::string& text)
{
    const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::string digits = text.substr(start);
    // The cap of five digits keeps stoi within int: 99999 passes here and fails the range check
    // below.
    if (digits.empty() || digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), isDigit))
        return std::nullopt;
    if (digits.size() > 1 && digits[0] == '0')
        return std::nullopt;
    if (start == 1 && digits == "0")
        return std::nullopt;
    const int value = std::stoi(text);
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return value;
}

// A 50-byte name comes out as its first 20 bytes and "...(50 bytes)".
std::string shortened(const std::string& name)
{
    return name.size() <= 40 ? name : name.substr(0, 20) + "...(" + std::to_string(name.size()) + " bytes)";
}

} // namespace

// Numbers hold no quotes, so the name ends at the line's last quote.
std::optional<ScoreEntry> parseRecord(const std::string& line)
{
    // A name may hold quotes itself: "a"b",7,33 gives the name a"b.
    const std::size_t close = line.rfind('"');
    // close is 0 when the opening quote is the only one.
    if (line.size() < 2 || line[0] != '"' || close == 0)
        return std::nullopt;
    const std::string numbers = line.substr(close + 1);
    if (numbers.empty() || numbers[0] != ',')
        return std::nullopt;
    const std::size_t comma = numbers.find(',', 1);
    if (comma == std::string::npos)
        return std::nullopt;
    const auto level = writtenNumber(numbers.substr(1, comma - 1));
    const auto time = writtenNumber(numbers.substr(comma + 1));
    if (!level || !time)
        return std::nullopt;
    return ScoreEntry{line.substr(1, close - 1), *level, *time};
}

std::optional<ScoreTable> parseScoreFile(const std::string& bytes, std::string& why)
{
    // why is written only on failure; after a success it keeps what the caller had in it.
    ScoreTable table;
    std::size_t at = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) {
            why = "record " + std::to_string(i) + " has no CR LF";
            return std::nullopt;
        }
        const std::string line = bytes.substr(at, end - at);
        // Only a lone CR or LF can turn up here, as the line stops at the first CR LF.
        if (line.find_first_of("\r\n") != std::string::npos) {
            why = "record " + std::to_string(i) + " holds a line break";
            return std::nullopt;
        }
        const auto entry = parseRecord(line);
        if (!entry) {
            why = "record " + std::to_string(i) + " is not \"name\",level,time: " + shortened(line);
            return std::nullopt;
        }
        table[i] = *entry;
        at = end + 2;
    }
    // at stands just past the fifth CR LF, so it cannot exceed the size and the subtraction below
    // cannot wrap.
    if (at != bytes.size()) {
        why = std::to_string(bytes.size() - at) + " bytes after the fifth record";
        return std::nullopt;
    }
    return table;
}

ScoreTable tableOf(const GameState& s)
{
    ScoreTable table;
    for (int i = 0; i < 5; ++i)
        table[static_cast<std::size_t>(i)] = {s.strScoreName[i], s.intScoreLevel[i].value(), s.intScoreTime[i].value()};
    return table;
}

bool operator==(const ScoreTable& table, const GameState& s) { return table == tableOf(s); }

// A strict order: entries with equal level and time rank neither way. Level 7 with time 33 ranks
// above level 7 with time 40.
bool ranksAbove(const ScoreEntry& a, const ScoreEntry& b)
{
    return a.level > b.level || (a.level == b.level && a.time < b.time);
}

std::string describe(const ScoreTable& table)
{
    std::ostringstream out;
    for (const ScoreEntry& e : table)
        out << (&e == &table[0] ? "[" : ", ") << '"' << shortened(e.name) << "\" " << e.level << '/' << e.time;
    out << ']';
    return out.str();
}
