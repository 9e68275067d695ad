// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <vector>

// The sequential text files the game reads and writes, by relative name.
class TextFiles {
public:
    virtual ~TextFiles() = default;
    // Up to maxLines lines, without their line ends, from no more than the
    // file's first maxBytes bytes: a line those bytes do not end (unless the
    // file ends there) is not given, nor anything after it. A line longer
    // than maxLineBytes comes back cut to that length plus one byte, so the
    // reader can tell it was too long. nullopt when the file cannot be
    // opened or is not a regular file.
    [[nodiscard]] virtual std::optional<std::vector<std::string>> ReadLines(
        const std::string& file, int maxLines, int maxLineBytes, int maxBytes)
        = 0;
    // Replaces the whole file with content in one step: after a failure the
    // file still holds what it held before (only where a writable file
    // cannot be replaced is it written in place, as a plain save would).
    // Only a regular file is written or replaced. false when it could not
    // be written. A save that must wait for another program's save of the
    // file may be finished later; reads of the file give its content
    // meanwhile, as the file will hold it.
    [[nodiscard]] virtual bool Write(const std::string& file, const std::string& content) = 0;
};
