#include "fuzz_services.h"

#include <algorithm>

std::optional<std::vector<std::string>> BytesFile::ReadLines(const std::string&, int maxLines, int maxLineBytes,
                                                             int maxBytes)
{
    ++reads;
    mostLinesAsked = std::max(mostLinesAsked, maxLines);
    std::vector<std::string> lines;
    std::string line;
    bool started = false;
    const auto longest = static_cast<std::size_t>(maxLineBytes);
    const std::size_t end = std::min(bytes_.size(), static_cast<std::size_t>(maxBytes));
    for (std::size_t i = 0; i < end && lines.size() < static_cast<std::size_t>(maxLines); ++i) {
        const char c = bytes_[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < end && bytes_[i + 1] == '\n')
                ++i;
            lines.push_back(std::move(line));
            line.clear();
            started = false;
            continue;
        }
        started = true;
        if (line.size() <= longest)
            line += c;
    }
    if (started && end == bytes_.size() && lines.size() < static_cast<std::size_t>(maxLines))
        lines.push_back(std::move(line));
    given = lines;
    return lines;
}

bool BytesFile::Write(const std::string&, const std::string& content)
{
    bytes_ = content;
    return true;
}
