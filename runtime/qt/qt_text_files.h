#pragma once

#include "runtime/text_file.h"

// The score file on disk, by a name relative to the working directory.
// A write goes to a temporary file beside it that then replaces it in one
// step, so a failure at any point leaves the old file whole.
class QtTextFiles final : public TextFiles {
public:
    std::optional<std::vector<std::string>> ReadLines(const std::string& file, int maxLines,
                                                      int maxLineBytes) override;
    bool Write(const std::string& file, const std::string& content) override;
};
