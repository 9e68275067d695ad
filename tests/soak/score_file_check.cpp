// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "score_file_check.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <tuple>
#include <vector>

#include "soak_failure.h"

// Reads a score file's raw bytes and checks the table saved after a lost game. The check builds
// the expected entries from the table before, then compares contents and rank order separately, so
// entries of equal rank may stand either way round.
std::optional<std::string> fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void expectSavedResult(const ScoreTable& before, const ScoreEntry& result, const ScoreTable& saved)
{
    std::vector<ScoreEntry> expected(before.begin(), before.end());
    // Index 4 is the weakest entry only if the earlier table was in rank order.
    if (ranksAbove(result, before[4]))
        expected[4] = result;
    // Higher levels come first, then shorter times, as a.time and b.time are swapped. The name
    // settles ties, so equal sets sort alike.
    const auto order = [](const ScoreEntry& a, const ScoreEntry& b) {
        return std::tie(a.level, b.time, a.name) > std::tie(b.level, a.time, b.name);
    };
    std::vector<ScoreEntry> got(saved.begin(), saved.end());
    std::sort(expected.begin(), expected.end(), order);
    std::sort(got.begin(), got.end(), order);
    SOAK_EXPECT(got == expected,
        "the saved table " + describe(saved) + " is not the table before " + describe(before) + " with the result "
            + std::to_string(result.level) + "/" + std::to_string(result.time));
    for (std::size_t i = 0; i + 1 < saved.size(); ++i)
        SOAK_EXPECT(!ranksAbove(saved[i + 1], saved[i]), "the saved table is out of rank order: " + describe(saved));
}
