// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QTimer>

#include "runtime/posix/disk_files.h"

// The score file on disk, with the saves that wait for the play folder's
// lock tried again from the event loop, and only while one waits.
class QtTextFiles final : public TextFiles {
public:
    QtTextFiles();

    [[nodiscard]] Lines ReadLines(const std::string& file, int maxLines, int maxLineBytes, int maxBytes) override;
    // true also when the save waits for the lock.
    [[nodiscard]] bool Write(const std::string& file, const std::string& content, const Rebase& rebase) override;

private:
    DiskFiles files_;
    QTimer retry_;
};
