// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/text_file.h"

// The score file on disk, by a name relative to the working directory; a
// name that is a link reads and saves the file it leads to. A save writes
// the work file "<name>.new" beside the file, which then replaces it in one
// step, so a failure at any point leaves the old file whole; a save killed
// half-way leaves that one work file, which the next save removes. Where
// the folder takes no new file but the file itself may be written, the
// file is written in place.
class QtTextFiles final : public TextFiles {
public:
    std::optional<std::vector<std::string>> ReadLines(
        const std::string& file, int maxLines, int maxLineBytes, int maxBytes) override;
    bool Write(const std::string& file, const std::string& content) override;
};
