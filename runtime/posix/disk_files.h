// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <map>
#include <string>

#include "runtime/posix/pending_saves.h"
#include "runtime/text_file.h"

// The score file on disk, read as saveFile says where it saves, and saved
// through PendingSaves: a save the play folder's lock delays is what the
// file will hold, so a read of the file gives that table, and the save is
// finished by retry(), called every PendingSaves::RetryEvery while
// waiting() says so, or at the latest when this goes.
//
// What this game last read from a file or wrote to it is kept, as the lines
// ReadLines gave: a save that finds the file holding something else (another
// game saved it meanwhile) writes what its rebase makes of the file as it is
// then.
//
// However the game ends, a save still waiting is finished first: when this
// goes, at exit() (the display lost ends Qt that way), and where the game
// calls finishAll() itself (a signal, the runtime's error box).
class DiskFiles : public TextFiles {
public:
    explicit DiskFiles(std::chrono::milliseconds patience = PendingSaves::LockPatience);
    ~DiskFiles() override;
    DiskFiles(const DiskFiles&) = delete;
    DiskFiles& operator=(const DiskFiles&) = delete;

    [[nodiscard]] Lines ReadLines(const std::string& file, int maxLines, int maxLineBytes, int maxBytes) override;
    // true also when the save waits for the lock.
    [[nodiscard]] bool Write(const std::string& file, const std::string& content, const Rebase& rebase) override;

    bool waiting() const { return saves_.anyWaiting(); }
    void retry() { saves_.retry(); }
    // Every waiting save of every DiskFiles of the process, finished.
    static void finishAll();

private:
    // What a read gave, and the limits it was read with.
    struct Seen {
        Lines lines;
        int maxLines;
        int maxLineBytes;
        int maxBytes;
    };

    std::map<std::string, Seen> seen_;
    PendingSaves saves_;
};
