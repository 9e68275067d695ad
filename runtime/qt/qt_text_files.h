// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/qt/file_save.h"
#include "runtime/qt/pending_saves.h"
#include "runtime/text_file.h"

// The score file on disk, read as saveFile says where it saves, and saved
// through PendingSaves: a save the play folder's lock delays is what the
// file will hold, so a read of the file gives that table, and the save is
// finished from the event loop, or at the latest when this goes.
class QtTextFiles final : public TextFiles {
public:
    [[nodiscard]] std::optional<std::vector<std::string>> ReadLines(
        const std::string& file, int maxLines, int maxLineBytes, int maxBytes) override;
    // true also when the save waits for the lock.
    [[nodiscard]] bool Write(const std::string& file, const std::string& content) override;

private:
    PendingSaves saves_{saveFile};
};
