// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/high_score_update.h"

#include <optional>
#include <utility>

#include "game/score_file.h"
#include "game/score_window.h"
#include "runtime/on_error.h"

namespace {

// A result as it went into the table: the level, the time and the name that
// entry 4 held after the name dialog.
struct Result {
    std::string name;
    Integer level;
    Integer time;
};

// Entry a ranks above entry b: a higher level, or the same level with fewer
// ticks left.
bool ranksAbove(const GameState& s, Integer a, Integer b)
{
    return s.intScoreLevel[a] > s.intScoreLevel[b]
        || (s.intScoreLevel[a] == s.intScoreLevel[b] && s.intScoreTime[a] < s.intScoreTime[b]);
}

// The two tests admit exactly the results that rank above entry 4; the
// second fails when the first has fired, so at most one result enters.
bool firstTest(const GameState& s, Integer level) { return s.intScoreLevel[LastScoreEntry] < level; }
bool secondTest(const GameState& s, Integer level, Integer time)
{
    return time < s.intScoreTime[LastScoreEntry] && s.intScoreLevel[LastScoreEntry] == level;
}

// Puts the result into the weakest entry and asks for the name; a name
// dialog closed with its close box leaves the old name there.
void enterResult(GameState& s, Services& rt, std::optional<Result>& entered)
{
    s.intScoreLevel[LastScoreEntry] = s.intLevel;
    s.intScoreTime[LastScoreEntry] = s.intTime;
    entered = Result{s.strScoreName[LastScoreEntry], s.intLevel, s.intTime};
    if (auto name = rt.forms.ShowName()) {
        s.strScoreName[LastScoreEntry] = std::move(*name);
        entered->name = s.strScoreName[LastScoreEntry];
    }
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

// The table alone, as this game read it before the loss.
GameState tableOf(const GameState& s)
{
    GameState table;
    table.strScoreName = s.strScoreName;
    table.intScoreLevel = s.intScoreLevel;
    table.intScoreTime = s.intScoreTime;
    return table;
}

// What the save writes where another game saved the table since this game
// read it: this game's one result entered into the table the file holds
// then, by the same tests, and sorted by the same loops, so that no result
// the other game saved is lost. A record of the file that cannot be read
// keeps the entry this game had read. Made on copies: the save may run long
// after the loss, even after the game has ended.
TextFiles::Rebase enteringInto(GameState table, std::optional<Result> entered)
{
    return [table = std::move(table), entered = std::move(entered)](const TextFiles::Lines& now) {
        GameState t = table;
        readScoreLines(t, now);
        if (entered && (firstTest(t, entered->level) || secondTest(t, entered->level, entered->time))) {
            t.strScoreName[LastScoreEntry] = entered->name;
            t.intScoreLevel[LastScoreEntry] = entered->level;
            t.intScoreTime[LastScoreEntry] = entered->time;
        }
        sortTable(t);
        return scoreText(t);
    };
}

} // namespace

void HighScoreUpdate(GameState& s, Services& rt)
{
    const GameState before = tableOf(s);
    std::optional<Result> entered;
    resumeNext([&] {
        if (firstTest(s, s.intLevel))
            enterResult(s, rt, entered);
    });
    resumeNext([&] {
        if (secondTest(s, s.intLevel, s.intTime))
            enterResult(s, rt, entered);
    });
    resumeNext([&] { sortTable(s); });
    // A save that fails leaves the file as it was, and the game goes on with
    // the table in memory: nothing here looks at the outcome.
    resumeNext([&] { static_cast<void>(WriteScoreTable(s, rt.files, enteringInto(before, entered))); });
    resumeNext([&] { rt.forms.ShowScores(scoreWindow(s, rt.files)); });
}
