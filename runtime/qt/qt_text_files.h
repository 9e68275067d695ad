// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/text_file.h"

// The score file on disk, by a name relative to the working directory and
// kept as bytes, whatever its encoding; a name that is a link reads the
// file it leads to, and saves it when the link is the player's own or its
// folder's owner's (any other link is a file that cannot be written). A
// save writes the work file "<name>.new" beside the file, which then
// replaces it in one step, so a failure at any point leaves the old file
// whole; a save killed half-way leaves that one work file, which the next
// save removes. Where the file may be written but not replaced (the folder
// takes no new file, or is sticky and the file someone else's), it is
// written in place. A file the player made read-only keeps its table; one
// the player cannot write only because another user's save left it theirs
// is replaced. Run as root, a save keeps the owner of the file it replaces
// and gives a new file the folder's.
class QtTextFiles final : public TextFiles {
public:
    [[nodiscard]] std::optional<std::vector<std::string>> ReadLines(
        const std::string& file, int maxLines, int maxLineBytes, int maxBytes) override;
    [[nodiscard]] bool Write(const std::string& file, const std::string& content) override;
};
