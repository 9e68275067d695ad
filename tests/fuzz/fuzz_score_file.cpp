// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// The score file's reader on any bytes: it never throws, never reads past the
// fifth record, leaves the entries it does not read as they were, and what it
// read is written as five well-formed records that read back the same.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "doubles/score_records.h"
#include "doubles/scripted_services.h"
#include "fuzz_require.h"
#include "game/score_file.h"

namespace {

// Values no file gives, so an entry that was not read shows it.
void fillWithMarks(GameState& s)
{
    for (int i = 0; i < 5; ++i) {
        s.strScoreName[i] = "mark " + std::to_string(i);
        s.intScoreLevel[i] = 30000 + i;
        s.intScoreTime[i] = -30000 - i;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MemoryFiles file;
    file.files["Scores.dat"] = std::string(reinterpret_cast<const char*>(data), size);
    GameState s;
    s.strFile = "Scores.dat";
    fillWithMarks(s);
    const ScoreTable marks = tableOf(s);

    ReadScoreTable(s, file);
    require(file.reads == 1 && file.mostLinesAsked <= 5, "the reader asked for more than five records");
    require(s.intCount == 5, "the reader left intCount other than 5");
    const ScoreTable read = tableOf(s);
    const std::vector<std::string>& given = file.lastRead.value();
    for (std::size_t i = 0; i < 5; ++i) {
        if (i >= given.size()) {
            require(read[i] == marks[i], "an entry past the file's last line changed");
            continue;
        }
        // A record as the game writes it, with a plain name, is read as it
        // is, after a byte-order mark at the start of the file.
        std::string line = given[i];
        if (i == 0 && line.starts_with("\xef\xbb\xbf"))
            line.erase(0, 3);
        const auto record = parseRecord(line);
        const bool plain = record && record->name.size() <= LongestScoreName
            && std::all_of(record->name.begin(), record->name.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
        if (plain)
            require(read[i] == *record, "a well-formed record was not read as it stands");
    }
    for (const ScoreEntry& entry : read)
        require(entry.name.find_first_of("\r\n") == std::string::npos, "a name read holds a line break");

    MemoryFiles saved;
    require(WriteScoreTable(s, saved, nullptr), "the table could not be written");
    std::string why;
    const auto written = parseScoreFile(saved.files["Scores.dat"], why);
    require(written.has_value(), "the table was written as something other than five records");
    require(*written == read, "the written records differ from the table");

    GameState again;
    again.strFile = "Scores.dat";
    ReadScoreTable(again, saved);
    require(tableOf(again) == read, "the written table reads back different");
    return 0;
}
