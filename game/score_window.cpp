// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/score_window.h"

#include <cstddef>

#include "game/score_file.h"
#include "runtime/conversions.h"

// Both handlers end in the same pass: the file's table goes into the game state, and the rows are
// then built from that state, entry by entry.
ScoreRows frmScores_Load(GameState& s, TextFiles& files)
{
    ReadScoreTable(s, files);
    ScoreRows rows;
    for (int i = 0; i < ScoreEntries; ++i)
        rows[static_cast<std::size_t>(i)] = {s.strScoreName[i], Str(s.intScoreLevel[i]), Str(s.intScoreTime[i])};
    return rows;
}

ScoreRows frmScores_cmdErase_Click(GameState& s, TextFiles& files)
{
    EraseScoreTable(s, files);
    return frmScores_Load(s, files);
}

ScoreWindowHandlers scoreWindow(GameState& s, TextFiles& files)
{
    // The lambdas hold references, so the state and the files must outlive the returned handlers.
    return {
        [&s, &files] { return frmScores_Load(s, files); }, [&s, &files] { return frmScores_cmdErase_Click(s, files); }};
}
