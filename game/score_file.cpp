// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/score_file.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "game/score_name.h"

namespace {

// A record with the longest name: three UTF-8 bytes per UTF-16 unit at most,
// two quotes, two commas and two numbers of up to six characters.
constexpr int LongestRecord = 3 * LongestScoreName + 2 + 2 + 2 * 6;
// Some editors put a UTF-8 byte-order mark before the first record.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr int LongestLine = int(ByteOrderMark.size()) + LongestRecord;
// No more of the file is read than this: four MiB, eight times the longest
// table the game writes (five longest records with their line ends, under
// half a MiB), so that reading a huge or endless file takes a moment, not
// minutes. The entries whose lines lie past it keep their values.
constexpr int LongestFile = 4 << 20;

struct Record {
    std::string name;
    Integer level;
    Integer time;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A decimal Integer with an optional minus sign and blanks around it, and
// nothing else.
std::optional<Integer> integerField(std::string_view text)
{
    text = trimmed(text);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < -32768 || value > 32767)
        return std::nullopt;
    return Integer(value);
}

// How a record is read. The writer puts the name between quotes and escapes
// nothing, so a name may hold quotes and commas of its own; everything else
// about a line that departs from the format is the reader's choice:
//
// - Line n of the file is record n, for the first five lines; what follows
//   them is never read, nor anything past the file's first four MiB. CR LF,
//   LF and a lone CR all end a line. A UTF-8 byte-order mark at the start
//   is skipped; the writer never puts one.
// - A record is taken whole or not at all: when any part of it cannot be read
//   the entry keeps all three values it had, so a name is never paired with
//   the level or time of an older result.
// - Blanks and tabs around the fields and the commas are skipped.
// - The name opens with a double quote, the line's first character after
//   blanks, and closes with the line's last double quote: numbers hold no
//   quotes, so every quote before that one belongs to the name
//   (`"Jo "Ace" Li",3,40` is the name Jo "Ace" Li).
// - After the name come exactly two numbers: decimal integers within
//   -32768..32767, an optional minus sign, nothing else. A missing field, a
//   third comma, a fraction, text or a number out of that range leaves the
//   entry as it was.
// - A line longer than the longest record the game writes is not read.
// - The name's bytes are taken as UTF-8, or as Latin-1 when they are not
//   valid UTF-8; control characters and NUL in it become blanks
//   (scoreName).
std::optional<Record> parseRecord(std::string_view line)
{
    if (line.size() > static_cast<std::size_t>(LongestRecord))
        return std::nullopt;
    line = trimmed(line);
    const std::size_t close = line.rfind('"');
    if (line.empty() || line.front() != '"' || close == 0 || close == std::string_view::npos)
        return std::nullopt;
    std::string_view numbers = trimmed(line.substr(close + 1));
    if (numbers.empty() || numbers.front() != ',')
        return std::nullopt;
    numbers.remove_prefix(1);
    const std::size_t comma = numbers.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const auto level = integerField(numbers.substr(0, comma));
    const auto time = integerField(numbers.substr(comma + 1));
    if (!level || !time)
        return std::nullopt;
    return Record{scoreName(line.substr(1, close - 1)), *level, *time};
}

// Entry i as its line of the file, line end included. The name goes through
// scoreName too: a line end typed or pasted into it would split the record
// and push the last entry out of the file.
std::string recordLine(const GameState& s, Integer i)
{
    return '"' + scoreName(s.strScoreName[i]) + "\"," + std::to_string(s.intScoreLevel[i].value()) + ','
        + std::to_string(s.intScoreTime[i].value()) + "\r\n";
}

} // namespace

void ReadScoreTable(GameState& s, TextFiles& files)
{
    readScoreLines(s, files.ReadLines(s.strFile, ScoreEntries, LongestLine, LongestFile));
}

void readScoreLines(GameState& s, const TextFiles::Lines& lines)
{
    for (s.intCount = 0; s.intCount <= LastScoreEntry; s.intCount += 1) {
        const auto i = static_cast<std::size_t>(s.intCount.value());
        if (!lines || i >= lines->size())
            continue;
        std::string_view line = (*lines)[i];
        if (i == 0 && line.starts_with(ByteOrderMark))
            line.remove_prefix(ByteOrderMark.size());
        if (auto record = parseRecord(line)) {
            s.strScoreName[s.intCount] = std::move(record->name);
            s.intScoreLevel[s.intCount] = record->level;
            s.intScoreTime[s.intCount] = record->time;
        }
    }
}

std::string scoreText(GameState& s)
{
    std::string text;
    for (s.intPos = 0; s.intPos <= LastScoreEntry; s.intPos += 1)
        text += recordLine(s, s.intPos);
    return text;
}

bool WriteScoreTable(GameState& s, TextFiles& files, const TextFiles::Rebase& rebase)
{
    return files.Write(s.strFile, scoreText(s), rebase);
}

void EraseScoreTable(GameState& s, TextFiles& files)
{
    std::string text;
    for (s.intCount = 0; s.intCount <= LastScoreEntry; s.intCount += 1) {
        s.strScoreName[s.intCount] = "";
        s.intScoreLevel[s.intCount] = 0;
        s.intScoreTime[s.intCount] = 0;
        text += recordLine(s, s.intCount);
    }
    // The player's order to clear the table, whatever another game saved
    // meanwhile. As with every save, a failed one leaves the file as it was;
    // the window shows the erased table all the same.
    static_cast<void>(files.Write(s.strFile, text, nullptr));
}
