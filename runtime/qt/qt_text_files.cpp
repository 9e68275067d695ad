// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/qt_text_files.h"

#include "runtime/qt/regular_file.h"
#include "runtime/text_lines.h"

std::optional<std::vector<std::string>> QtTextFiles::ReadLines(
    const std::string& file, int maxLines, int maxLineBytes, int maxBytes)
{
    if (const std::string* waiting = saves_.waiting(file))
        return splitLines(*waiting, maxLines, maxLineBytes, maxBytes);

    RegularFile input(file);
    if (!input.isOpen())
        return std::nullopt;

    // Read in pieces and stop at the last line wanted or past maxBytes, so
    // that neither a long file nor a long line is ever held whole.
    LineSplitter lines(maxLines, maxLineBytes, maxBytes);
    char piece[4096];
    while (lines.wantsMore()) {
        const std::int64_t got = input.read(piece, sizeof piece);
        if (got <= 0)
            break;
        lines.feed(std::string_view(piece, static_cast<std::size_t>(got)));
    }
    return lines.finish();
}

bool QtTextFiles::Write(const std::string& file, const std::string& content) { return saves_.save(file, content); }
