// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "doubles/scripted_services.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/text_lines.h"

// Stands in for the game's services, answering from what a test queued or declared. A call that
// has a hook is recorded before the hook runs, so a hook that throws still leaves its call on
// record. Going past a script is told through onOutOfScript, or thrown as std::logic_error when
// that is unset.
float ScriptedRandom::Rnd()
{
    if (draws.empty()) {
        const std::string message
            = "the game drew more random numbers than the " + std::to_string(taken) + " the test scripted";
        if (!onOutOfScript)
            throw std::logic_error(message);
        // The count is raised on each such draw, but only the first, which finds it at 0, is told.
        if (overdrawn++ == 0)
            onOutOfScript(message);
        return 0.0f;
    }
    const float r = draws.front();
    draws.pop_front();
    ++taken;
    return r;
}

float QueuedRandom::Rnd()
{
    // Looked at on each draw, so values queued later go ahead of the generator again, which stands
    // still meanwhile.
    if (queued.empty())
        return rest_.Rnd();
    const float r = queued.front();
    queued.pop_front();
    return r;
}

void ScriptedForms::MsgBox(const std::string& prompt, const std::string& title)
{
    shown.push_back("MsgBox " + title + ": " + prompt);
    if (onMsgBox)
        onMsgBox(prompt, title);
}

std::optional<std::string> ScriptedForms::ShowName()
{
    shown.push_back("ShowName");
    if (onName)
        return onName();
    if (names.empty()) {
        const std::string message = "the game asked for a name the test did not script";
        if (!onOutOfScript)
            throw std::logic_error(message);
        if (unscriptedNames++ == 0)
            onOutOfScript(message);
        return std::nullopt;
    }
    // A queued nullopt is an answer like any other and does not count as unscripted.
    auto name = names.front();
    names.pop_front();
    return name;
}

void ScriptedForms::ShowScores(const ScoreWindowHandlers& handlers)
{
    shown.push_back("ShowScores");
    if (onScores)
        onScores(handlers);
}

void ScriptedForms::ShowCheat(const LevelSelectHandlers& handlers)
{
    shown.push_back("ShowCheat");
    if (onCheat)
        onCheat(handlers);
}

void ScriptedForms::End()
{
    shown.push_back("End");
    if (onEnd)
        onEnd();
}

Picture ScriptedPictures::LoadPicture(const std::string& file)
{
    loads.push_back(file);
    if (onLoad)
        onLoad(file);
    // A file in both sets counts as missing.
    if (missing.count(file))
        throw RuntimeError::fileNotFound(file);
    if (broken.count(file))
        throw RuntimeError::invalidPicture(file);
    return Picture{file, nullptr};
}

std::optional<std::vector<std::string>> MemoryFiles::ReadLines(
    const std::string& file, int maxLines, int maxLineBytes, int maxBytes)
{
    ++reads;
    mostLinesAsked = std::max(mostLinesAsked, maxLines);
    const auto found = files.find(file);
    // A file marked unreadable reads just as an absent one, though files still holds it.
    if (found == files.end() || unreadable.count(file))
        lastRead = std::nullopt;
    else
        lastRead = splitLines(found->second, maxLines, maxLineBytes, maxBytes);
    return lastRead;
}

bool MemoryFiles::Write(const std::string& file, const std::string& content, const Rebase& rebase)
{
    ++writes;
    lastRebase = rebase;
    if (onWrite)
        onWrite(file);
    // A refused write has still been counted, kept its rebase and run the hook; only the old
    // content stays.
    if (unwritable.count(file))
        return false;
    files[file] = content;
    return true;
}
