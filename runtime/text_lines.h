// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Cuts a text file into the lines TextFiles::ReadLines gives: CR LF, LF and
// a lone CR each end a line, a last line needs no line end, a line longer
// than maxLineBytes is cut to that length plus one byte, and no more than
// maxLines lines are kept. Nothing past the first maxBytes bytes is taken,
// and a line that limit cuts is not given. Fed in pieces, so that a reader
// never holds a long file or a long line whole; a CR LF may be split between
// two pieces.
class LineSplitter {
public:
    LineSplitter(int maxLines, int maxLineBytes, std::int64_t maxBytes);

    // False once the last line wanted is complete or the byte limit is
    // passed: the rest can go unread.
    bool wantsMore() const { return lines_.size() < wanted_ && !cut_; }
    void feed(std::string_view piece);
    // The lines, with a last one that had no line end.
    std::vector<std::string> finish();

private:
    std::vector<std::string> lines_;
    std::string line_;
    bool lineStarted_ = false;
    bool afterCr_ = false;
    bool cut_ = false;
    std::size_t wanted_;
    std::size_t longest_;
    std::int64_t left_;
};

// The lines of a whole text, split as above.
std::vector<std::string> splitLines(std::string_view text, int maxLines, int maxLineBytes, std::int64_t maxBytes);
