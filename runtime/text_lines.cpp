// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/text_lines.h"

// Cuts bytes into lines as they arrive. The unfinished line, a CR just seen and the bytes left
// carry over from one feed to the next, so a piece may end anywhere.
LineSplitter::LineSplitter(int maxLines, int maxLineBytes, std::int64_t maxBytes)
    : wanted_(static_cast<std::size_t>(maxLines)), longest_(static_cast<std::size_t>(maxLineBytes)), left_(maxBytes)
{ }

void LineSplitter::feed(std::string_view piece)
{
    for (std::size_t i = 0; i < piece.size() && wantsMore(); ++i) {
        // Checked only when another byte is there, so a text of exactly maxBytes isn't cut: with
        // 3, "a\nb" gives a and b, but "a\nbc" only a.
        if (left_ == 0) {
            cut_ = true;
            break;
        }
        --left_;
        const char c = piece[i];
        // The CR already ended the line, so its LF adds no empty one, though it still uses up a
        // byte of the limit.
        const bool lfOfCrLf = afterCr_ && c == '\n';
        afterCr_ = c == '\r';
        if (lfOfCrLf)
            continue;
        if (c == '\r' || c == '\n') {
            lines_.push_back(std::move(line_));
            line_.clear();
            lineStarted_ = false;
            continue;
        }
        lineStarted_ = true;
        // One byte past the limit tells the caller the line was too long.
        if (line_.size() <= longest_)
            line_ += c;
    }
}

std::vector<std::string> LineSplitter::finish()
{
    if (lineStarted_ && wantsMore())
        lines_.push_back(std::move(line_));
    line_.clear();
    lineStarted_ = false;
    // The lines are moved out, so this comes once, after the last feed.
    return std::move(lines_);
}

std::vector<std::string> splitLines(std::string_view text, int maxLines, int maxLineBytes, std::int64_t maxBytes)
{
    LineSplitter splitter(maxLines, maxLineBytes, maxBytes);
    splitter.feed(text);
    return splitter.finish();
}
