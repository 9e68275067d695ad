#pragma once

#include <optional>
#include <string>
#include <vector>

// The sequential text files the game reads and writes, by relative name.
class TextFiles {
public:
    virtual ~TextFiles() = default;
    // Up to maxLines lines, without their line ends; a line longer than
    // maxLineBytes comes back cut to that length plus one byte, so the reader
    // can tell it was too long. nullopt when the file cannot be opened.
    virtual std::optional<std::vector<std::string>> ReadLines(const std::string& file, int maxLines,
                                                              int maxLineBytes) = 0;
    // Replaces the whole file with content in one step: after a failure the
    // file still holds what it held before. false when it could not be written.
    virtual bool Write(const std::string& file, const std::string& content) = 0;
};
