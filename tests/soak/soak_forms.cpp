// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "soak_forms.h"

#include "game/score_file.h"
#include "session.h"
#include "soak_failure.h"
#include "typed_texts.h"

namespace {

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

SoakForms::SoakForms(Session& session, TextFiles& files, ScriptedForms& forms) : session_(session), files_(files)
{
    forms.onMsgBox = [this](const std::string& prompt, const std::string& title) { MsgBox(prompt, title); };
    forms.onName = [this] { return ShowName(); };
    forms.onScores = [this] { ShowScores(); };
    forms.onCheat = [this] { ShowCheat(); };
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
    if (tick)
        tick->boxes.push_back(title + ": " + prompt);
    session_.modal(session_.between(20, 1500));
    if (!tick)
        return;
    if (title == "Congrats!") {
        std::array<Single, 11> lefts{};
        for (int i = 0; i < 11; ++i)
            lefts[static_cast<std::size_t>(i)] = session_.s().picBad[i].Left;
        tick->leftAfterCongrats = lefts;
    }
    if (title == LossTitle) {
        GameState& s = session_.s();
        expectTableIsFile();
        Loss loss;
        loss.before = tableOf(s);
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
    loss_->result.name = name.stored;
    ++session_.figures().namesTyped;
    return name.typed;
}

void SoakForms::expectSaved(const Loss& loss)
{
    SOAK_EXPECT(loss.asked == loss.qualifies, "a result that ranks above the weakest entry got no name dialog");
    const auto bytes = fileBytes(ScoreFile);
    SOAK_EXPECT(bytes.has_value(), "the lost game left no score file");
    expectSavedResult(loss.before, loss.result, fileTable(*bytes));
}

void SoakForms::ShowScores()
{
    if (loss_) {
        expectSaved(*loss_);
        loss_.reset();
        if (TickRecord* tick = session_.tickRecord())
            tick->savedResultChecked = true;
    }
    // The window's Load reads the table and shows it.
    ReadScoreTable(session_.s(), files_);
    expectTableIsFile();
    session_.modal(session_.between(50, 3000));
    if (session_.chance(20))
        erase();
}

// Erase, as the score window's button does it: the table cleared and written,
// then read back into the window.
void SoakForms::erase()
{
    EraseScoreTable(session_.s(), files_);
    ReadScoreTable(session_.s(), files_);
    const std::string empty = "\"\",0,0\r\n";
    SOAK_EXPECT(
        fileBytes(ScoreFile) == empty + empty + empty + empty + empty, "Erase did not leave five empty records");
    SOAK_EXPECT(tableOf(session_.s()) == ScoreTable{}, "Erase did not empty the table");
    ++session_.figures().erases;
}

void SoakForms::ShowCheat()
{
    session_.handle("frmCheat_Load", [&] { session_.game().frmCheat_Load(); });
    SOAK_EXPECT(!session_.s().timGame.Enabled, "the level select did not halt the game");
    // Typing takes a while; a refused text is typed again, and the close box
    // may end it at any time.
    for (;;) {
        session_.modal(session_.between(100, 2000));
        if (session_.chance(30)) {
            ++session_.figures().selectsClosed;
            return;
        }
        if (typeLevel())
            return;
    }
}

// OK with a typed text: true when the dialog closes with a level sent.
bool SoakForms::typeLevel()
{
    const LevelText typed
        = session_.chance(150) ? junkLevelText(session_.rng()) : levelText(session_.nextLevel(), session_.rng());
    const GameState before = session_.s();
    bool accepted = false;
    session_.handle("frmCheat_cmdOK_Click", [&] { accepted = session_.game().frmCheat_cmdOK_Click(typed.text); });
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
