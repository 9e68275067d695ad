// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The sequential text files the game reads and writes, by relative name.
class TextFiles {
public:
    using Lines = std::optional<std::vector<std::string>>;
    // A save's own change, made to what the file holds now (given as
    // ReadLines gives it, with the limits of the last read): what a save
    // writes where another program saved the file since this one last read
    // or wrote it, so that the other program's change is kept too.
    using Rebase = std::function<std::string(const Lines& now)>;

    virtual ~TextFiles() = default;
    // Up to maxLines lines, without their line ends, from no more than the
    // file's first maxBytes bytes: a line those bytes do not end (unless the
    // file ends there) is not given, nor anything after it. A line longer
    // than maxLineBytes comes back cut to that length plus one byte, so the
    // reader can tell it was too long. nullopt when the file cannot be
    // opened or is not a regular file.
    [[nodiscard]] virtual Lines ReadLines(const std::string& file, int maxLines, int maxLineBytes, int maxBytes) = 0;
    // Replaces the whole file with content in one step: after a failure the
    // file still holds what it held before (only where a writable file
    // cannot be replaced is it written in place, as a plain save would).
    // Where another program has saved the file since this one last read or
    // wrote it, a save with a rebase writes what the rebase makes of the
    // file as it is then; one without (nullptr) writes content all the same.
    // Only a regular file is written or replaced. false when it could not
    // be written. A save that must wait for another program's save of the
    // file may be finished later; reads of the file give its content
    // meanwhile, as the file will hold it.
    [[nodiscard]] virtual bool Write(const std::string& file, const std::string& content, const Rebase& rebase) = 0;
};
