/*
 * Turns the five-entry high-score table in the game state into lines of text and back. Reading
 * passes each line through parseRecord, which yields a whole record or nothing, so a damaged line
 * never leaves an entry half changed. Writing builds the full text first and hands it over in one
 * call; erasing blanks the entries in the state and then writes the same way. The state's own
 * intCount and intPos serve as counters and stand at 5 afterwards.
 */
#include "scores/score_file.h"

#include <charconv>

#include "runtime/conversions.h"

namespace {

constexpr int Records = 5;
constexpr int MaxLineBytes = 65536;

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The whole field must be one number in the 16-bit range: " 12 " gives 12, "12x" fails because
// parsing stops before the x, and "40000" fits the int but not the range.
std::optional<Integer> integerField(std::string_view text)
{
    text = trimmed(text);
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty() || value < -32768 || value > 32767)
        return std::nullopt;
    return Integer(value);
}

struct Record {
    std::string name;
    Integer level;
    Integer time;
};

// A record is `"name",level,time`. The name runs to the last double quote of
// the line, so quotes and commas inside it survive; the numbers are the two
// fields after it.
std::optional<Record> parseRecord(std::string_view line)
{
    if (static_cast<int>(line.size()) > MaxLineBytes)
        return std::nullopt;
    line = trimmed(line);
    if (line.size() < 2 || line.front() != '"')
        return std::nullopt;
    const std::size_t close = line.rfind('"');
    // The last quote is also the first, so the name was never closed. An empty name, "", has its
    // closing quote at 1 and passes.
    if (close == 0)
        return std::nullopt;
    Record record;
    record.name = std::string(line.substr(1, close - 1));
    std::string_view rest = trimmed(line.substr(close + 1));
    if (rest.empty() || rest.front() != ',')
        return std::nullopt;
    rest.remove_prefix(1);
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    // For "Ann",3,120 the rest is 3,120 here, giving level 3 and time 120; a third comma would
    // land in the time field and fail it.
    const auto level = integerField(rest.substr(0, comma));
    const auto time = integerField(rest.substr(comma + 1));
    if (!level || !time)
        return std::nullopt;
    record.level = *level;
    record.time = *time;
    return record;
}

} // namespace

void ReadScoreTable(GameState& s, TextFiles& files)
{
    const auto lines = files.ReadLines(s.strFile, Records, MaxLineBytes);
    for (s.intCount = 0; s.intCount <= 4; s.intCount += 1) {
        const int i = s.intCount.value();
        // Skips instead of leaving the loop, so intCount still reaches 5 with a short or absent
        // file.
        if (!lines || i >= static_cast<int>(lines->size()))
            continue;
        if (const auto record = parseRecord((*lines)[static_cast<std::size_t>(i)])) {
            s.strScoreName[i] = record->name;
            s.intScoreLevel[i] = record->level;
            s.intScoreTime[i] = record->time;
        }
    }
}

std::string scoreFileText(const GameState& s)
{
    std::string text;
    for (int i = 0; i < Records; ++i)
        text += '"' + s.strScoreName[i] + "\"," + std::to_string(s.intScoreLevel[i].value()) + ','
            + std::to_string(s.intScoreTime[i].value()) + "\r\n";
    return text;
}

bool WriteScoreTable(GameState& s, TextFiles& files)
{
    const bool written = files.Write(s.strFile, scoreFileText(s));
    s.intPos = Records;
    return written;
}

void EraseScoreTable(GameState& s, TextFiles& files)
{
    for (s.intCount = 0; s.intCount <= 4; s.intCount += 1) {
        s.strScoreName[s.intCount] = "";
        s.intScoreLevel[s.intCount] = 0;
        s.intScoreTime[s.intCount] = 0;
    }
    WriteScoreTable(s, files);
}
