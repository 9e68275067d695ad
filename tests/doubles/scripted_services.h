// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/services.h"

// What a double does when the game goes past its script: a test failure,
// not a runtime error, so no handler that ignores errors swallows it. When
// set, it is told once and the double answers with a harmless value from
// then on, so that a QtTest row fails where it is, named, and the program
// goes on to the next (tests/support sets it); unset, the double throws
// std::logic_error, which ends a soak or a fuzzer's run.
using OutOfScript = std::function<void(const std::string& message)>;

// Random draws given by the test, in order; past them the game gets 0.
class ScriptedRandom final : public Random {
public:
    void Randomize(double seed) override { seeds.push_back(seed); }
    float Rnd() override;

    void script(std::initializer_list<float> values) { draws.insert(draws.end(), values); }
    template <class Draws>
    void script(const Draws& values)
    {
        draws.insert(draws.end(), values.begin(), values.end());
    }
    void scriptRepeated(int count, float value) { draws.insert(draws.end(), static_cast<std::size_t>(count), value); }

    std::deque<float> draws;
    // The clock value of every re-seed, in order.
    std::vector<double> seeds;
    int taken = 0;
    // The draws past the script.
    int overdrawn = 0;
    OutOfScript onOutOfScript;
};

// The draws a test queued, then the game's own generator, so that handlers
// left to run for real never run out of numbers.
class QueuedRandom final : public Random {
public:
    void Randomize(double seed) override { rest_.Randomize(seed); }
    float Rnd() override;

    std::deque<float> queued;

private:
    Generator rest_;
};

// The one stand-in for the game's windows (the real ones are QtForms): the
// tests, the soak, the benchmarks and the fuzzers all use it, so a new call
// of GameForms is added there and here. Records every box and window the game
// shows and answers with what the test queued. What happens inside a window
// (whether its Load, Erase or OK run, a player's answers) is left to hooks,
// which get the window's handlers, so each test decides.
class ScriptedForms final : public GameForms {
public:
    void MsgBox(const std::string& prompt, const std::string& title) override;
    [[nodiscard]] std::optional<std::string> ShowName() override;
    void ShowScores(const ScoreWindowHandlers& handlers) override;
    void ShowCheat(const LevelSelectHandlers& handlers) override;
    void End() override;

    // "MsgBox Title: prompt", "ShowName", "ShowScores", "ShowCheat", "End".
    std::vector<std::string> shown;
    std::deque<std::optional<std::string>> names;
    // Each runs after its call is recorded. onName, when set, answers the
    // name dialog in place of names; a name asked past them is out of
    // script, and the dialog is cancelled.
    std::function<void(const std::string& prompt, const std::string& title)> onMsgBox;
    std::function<std::optional<std::string>()> onName;
    std::function<void(const ScoreWindowHandlers&)> onScores;
    std::function<void(const LevelSelectHandlers&)> onCheat;
    std::function<void()> onEnd;
    OutOfScript onOutOfScript;
    // The names asked past the script.
    int unscriptedNames = 0;
};

// Pictures that are only names, with files the test declares missing or
// broken; every load is recorded.
class ScriptedPictures final : public Pictures {
public:
    Picture LoadPicture(const std::string& file) override;

    std::set<std::string> missing;
    std::set<std::string> broken;
    std::vector<std::string> loads;
    // Runs after a load is recorded: a test throws from it what no loader of
    // the game's would, to see where it ends.
    std::function<void(const std::string& file)> onLoad;
};

// Text files held in memory; a file can be made unreadable or unwritable.
class MemoryFiles final : public TextFiles {
public:
    [[nodiscard]] std::optional<std::vector<std::string>> ReadLines(
        const std::string& file, int maxLines, int maxLineBytes, int maxBytes) override;
    [[nodiscard]] bool Write(const std::string& file, const std::string& content, const Rebase& rebase) override;

    std::map<std::string, std::string> files;
    std::set<std::string> unreadable;
    std::set<std::string> unwritable;
    int reads = 0;
    int writes = 0;
    // The most lines a read asked for, and what the last read gave.
    int mostLinesAsked = 0;
    std::optional<std::vector<std::string>> lastRead;
    // What the last write gave for a file another game saved meanwhile,
    // which a test can run on a table of its own.
    Rebase lastRebase;
    // Runs after a write is counted, as ScriptedPictures::onLoad.
    std::function<void(const std::string& file)> onWrite;
};

class FixedClock final : public Clock {
public:
    double Timer() override { return seconds; }
    double seconds = 43200.0;
};
