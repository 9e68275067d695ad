// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/high_score_update.h"

#include <utility>

#include "game/score_file.h"
#include "game/score_window.h"
#include "runtime/on_error.h"

namespace {

// Entry a ranks above entry b: a higher level, or the same level with fewer
// ticks left.
bool ranksAbove(const GameState& s, Integer a, Integer b)
{
    return s.intScoreLevel[a] > s.intScoreLevel[b]
        || (s.intScoreLevel[a] == s.intScoreLevel[b] && s.intScoreTime[a] < s.intScoreTime[b]);
}

// Puts the result into the weakest entry and asks for the name; a name
// dialog closed with its close box leaves the old name there.
void enterResult(GameState& s, Services& rt)
{
    s.intScoreLevel[LastScoreEntry] = s.intLevel;
    s.intScoreTime[LastScoreEntry] = s.intTime;
    if (auto name = rt.forms.ShowName())
        s.strScoreName[LastScoreEntry] = std::move(*name);
}

// Not a stable sort, and tied entries can change places at every loss: the
// saved tables depend on exactly these loops.
void sortTable(GameState& s)
{
    for (s.intTotal = 0; s.intTotal <= LastScoreEntry; s.intTotal += 1)
        for (s.intPos = 0; s.intPos <= LastScoreEntry; s.intPos += 1)
            if (ranksAbove(s, s.intTotal, s.intPos)) {
                std::swap(s.strScoreName[s.intTotal], s.strScoreName[s.intPos]);
                std::swap(s.intScoreLevel[s.intTotal], s.intScoreLevel[s.intPos]);
                std::swap(s.intScoreTime[s.intTotal], s.intScoreTime[s.intPos]);
            }
}

} // namespace

void HighScoreUpdate(GameState& s, Services& rt)
{
    // The two tests admit exactly the results that rank above entry 4; the
    // second fails when the first has fired, so at most one name is asked.
    resumeNext([&] {
        if (s.intScoreLevel[LastScoreEntry] < s.intLevel)
            enterResult(s, rt);
    });
    resumeNext([&] {
        if (s.intTime < s.intScoreTime[LastScoreEntry] && s.intScoreLevel[LastScoreEntry] == s.intLevel)
            enterResult(s, rt);
    });
    resumeNext([&] { sortTable(s); });
    // A save that fails leaves the file as it was, and the game goes on with
    // the table in memory: nothing here looks at the outcome.
    resumeNext([&] { static_cast<void>(WriteScoreTable(s, rt.files)); });
    resumeNext([&] { rt.forms.ShowScores(scoreWindow(s, rt.files)); });
}
