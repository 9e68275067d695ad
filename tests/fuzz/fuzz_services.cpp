// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "fuzz_services.h"

#include <algorithm>

#include "runtime/text_lines.h"

// Serves reads and writes from one byte string in memory, whatever the file name, so a write
// replaces what the next read splits. Reads also update the counters and given.
std::optional<std::vector<std::string>> BytesFile::ReadLines(
    const std::string&, int maxLines, int maxLineBytes, int maxBytes)
{
    ++reads;
    mostLinesAsked = std::max(mostLinesAsked, maxLines);
    given = splitLines(bytes_, maxLines, maxLineBytes, maxBytes);
    return given;
}

bool BytesFile::Write(const std::string&, const std::string& content)
{
    bytes_ = content;
    return true;
}
