// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "soak_forms.h"

#include "session.h"
#include "soak_failure.h"
#include "typed_texts.h"

namespace {

// Answers the game's windows in the player's place and checks the score file around each lost
// game. Boxes and dialogs stay open through the session's modal, during which the timers' handlers
// can run. loss_ carries a lost game through its windows in order: the game-over box fills it, the
// name dialog completes it, and the score window compares it with the file and clears it. Inside a
// tick, findings also go into the session's tick record.
const std::string ScoreFile = "Scores.dat";
const std::string LossTitle = "YOU LOSE!!!";

ScoreTable fileTable(const std::string& bytes)
{
    std::string why;
    const auto table = parseScoreFile(bytes, why);
    SOAK_EXPECT(table.has_value(), "the score file is damaged: " + why);
    return *table;
}

} // namespace

// The hooks keep a pointer to this object, so it must outlive every call the forms make through
// them. The session builds this member before its game, so nothing here may use the game yet.
SoakForms::SoakForms(Session& session, ScriptedForms& forms) : session_(session)
{
    forms.onMsgBox = [this](const std::string& prompt, const std::string& title) { MsgBox(prompt, title); };
    forms.onName = [this] { return ShowName(); };
    forms.onScores = [this](const ScoreWindowHandlers& window) { ShowScores(window); };
    forms.onCheat = [this](const LevelSelectHandlers& dialog) { ShowCheat(dialog); };
    forms.onEnd = [this] { End(); };
}

// The table in memory is the file's, read back: every change to it is
// written at once and read again.
void SoakForms::expectTableIsFile()
{
    const auto bytes = fileBytes(ScoreFile);
    if (!bytes) {
        SOAK_EXPECT(tableOf(session_.s()) == ScoreTable{}, "the table is not empty, yet there is no score file");
        return;
    }
    const ScoreTable file = fileTable(*bytes);
    SOAK_EXPECT(file == session_.s(),
        "the table in memory " + describe(tableOf(session_.s())) + " is not the file's " + describe(file));
}

void SoakForms::MsgBox(const std::string& prompt, const std::string& title)
{
    TickRecord* tick = session_.tickRecord();
    // Recorded before the box opens, so the list keeps the order in which the tick showed them.
    if (tick)
        tick->boxes.push_back(title + ": " + prompt);
    session_.modal(session_.between(20, 1500));
    if (!tick)
        return;
    if (title == "Congrats!") {
        std::array<Single, 11> lefts{};
        // Read after the box has closed: handlers that ran meanwhile may have moved boxes, and
        // expectTick judges the loss from these positions.
        for (int i = 0; i < 11; ++i)
            lefts[static_cast<std::size_t>(i)] = session_.s().picBad[i].Left;
        tick->leftAfterCongrats = lefts;
    }
    if (title == LossTitle) {
        GameState& s = session_.s();
        expectTableIsFile();
        Loss loss;
        loss.before = tableOf(s);
        // The table without the new result, as the base from which the saved file is checked
        // later. The fifth entry's name stands in the result until a name is typed, so closing the
        // dialog keeps it.
        loss.result = {loss.before[4].name, s.intLevel.value(), s.intTime.value()};
        loss.qualifies = ranksAbove(loss.result, loss.before[4]);
        loss_ = loss;
        tick->lossResult = {loss.result.level, loss.result.time};
        ++session_.figures().losses;
    }
}

std::optional<std::string> SoakForms::ShowName()
{
    SOAK_EXPECT(loss_ && !loss_->asked, "the name dialog opened outside a lost game, or twice");
    SOAK_EXPECT(loss_->qualifies,
        "the name dialog opened for " + std::to_string(loss_->result.level) + "/" + std::to_string(loss_->result.time)
            + ", which does not rank above " + describe(loss_->before));
    loss_->asked = true;
    session_.modal(session_.between(100, 5000));
    if (session_.chance(100)) {
        ++session_.figures().nameDialogsClosed;
        return std::nullopt;
    }
    const TypedName name = randomName(session_.rng());
    // The file is checked for the stored form, while the game receives the typed one.
    loss_->result.name = name.stored;
    ++session_.figures().namesTyped;
    return name.typed;
}

void SoakForms::expectSaved(const Loss& loss)
{
    // ShowName has already refused a dialog for a result that does not qualify, so a mismatch here
    // means a missing one.
    SOAK_EXPECT(loss.asked == loss.qualifies, "a result that ranks above the weakest entry got no name dialog");
    const auto bytes = fileBytes(ScoreFile);
    SOAK_EXPECT(bytes.has_value(), "the lost game left no score file");
    expectSavedResult(loss.before, loss.result, fileTable(*bytes));
}

void SoakForms::ShowScores(const ScoreWindowHandlers& window)
{
    // A loss is pending only for the first score window after it; clearing it keeps a later window
    // from testing the same result again.
    if (loss_) {
        expectSaved(*loss_);
        loss_.reset();
        if (TickRecord* tick = session_.tickRecord())
            tick->savedResultChecked = true;
    }
    // The window's Load reads the table and shows it.
    window.load();
    expectTableIsFile();
    session_.modal(session_.between(50, 3000));
    if (session_.chance(20))
        erase(window);
}

// The score window's Erase button: the table cleared and written, then read
// back into the window.
void SoakForms::erase(const ScoreWindowHandlers& window)
{
    window.erase();
    const std::string empty = "\"\",0,0\r\n";
    SOAK_EXPECT(
        fileBytes(ScoreFile) == empty + empty + empty + empty + empty, "Erase did not leave five empty records");
    SOAK_EXPECT(tableOf(session_.s()) == ScoreTable{}, "Erase did not empty the table");
    ++session_.figures().erases;
}

void SoakForms::ShowCheat(const LevelSelectHandlers& dialog)
{
    session_.handle("frmCheat_Load", [&] { dialog.load(); });
    SOAK_EXPECT(!session_.s().timGame.Enabled, "the level select did not halt the game");
    // Typing takes a while; a refused text is typed again, and the close box
    // may end it at any time.
    for (;;) {
        session_.modal(session_.between(100, 2000));
        if (session_.chance(30)) {
            ++session_.figures().selectsClosed;
            return;
        }
        if (typeLevel(dialog))
            return;
    }
}

// OK with a typed text: true when the dialog closes with a level sent.
bool SoakForms::typeLevel(const LevelSelectHandlers& dialog)
{
    // A junk text leaves nextLevel uncalled, so no level loses its turn to it.
    const LevelText typed
        = session_.chance(150) ? junkLevelText(session_.rng()) : levelText(session_.nextLevel(), session_.rng());
    // A copy of the whole state, since a refusal must leave all that the comparison covers
    // unchanged.
    const GameState before = session_.s();
    bool accepted = false;
    session_.handle("frmCheat_cmdOK_Click", [&] { accepted = dialog.ok(typed.text); });
    SOAK_EXPECT(accepted == typed.level.has_value(),
        "OK " + std::string(accepted ? "took" : "refused") + " the text \"" + typed.text + "\"");
    if (!accepted) {
        SOAK_EXPECT(session_.s() == before, "OK changed the game while refusing \"" + typed.text + "\"");
        ++session_.figures().refusedTexts;
        return false;
    }
    SOAK_EXPECT(session_.s().timCheat.Enabled, "OK did not start the level select's timer");
    session_.levelSent = *typed.level;
    return true;
}

// Exit is never chosen: the soak ends the program itself.
void SoakForms::End() { throw SoakFailure("the program was ended"); }
