// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include <QTimer>

#include "runtime/qt/file_save.h"

// The saves of the game's files, which a busy play folder delays but never
// drops. A save that finds the folder's lock held by another game (saving on
// a slow disk, say) keeps its content and is tried again from the event loop
// until the lock is free, so the windows never wait for it longer than a
// moment; a later save of the same file takes the place of one still
// waiting, as it would have replaced it on the disk. A waiting save is what
// the file will hold. Saves still waiting when this goes, at the game's end,
// are finished then, each as soon as the lock is free, within FinalWait. A
// save is given up only when the file or its folder cannot be written,
// without a word, as every failed save.
class PendingSaves {
public:
    using Attempt = std::function<SaveOutcome(
        const std::string& file, const std::string& content, std::chrono::milliseconds lockWait)>;

    // How long a save waits for the lock before it waits in the event loop.
    static constexpr std::chrono::milliseconds FirstWait{40};
    static constexpr std::chrono::milliseconds RetryEvery{50};
    // How long the end of the game waits for a lock that is still held.
    static constexpr std::chrono::milliseconds FinalWait{30000};

    explicit PendingSaves(Attempt attempt);
    ~PendingSaves();
    PendingSaves(const PendingSaves&) = delete;
    PendingSaves& operator=(const PendingSaves&) = delete;

    // false when the file or its folder cannot be written; true when the
    // file holds the content, or will as soon as the lock is free.
    bool save(const std::string& file, std::string content);
    // The content a save of the file still waits to write, if one does.
    const std::string* waiting(const std::string& file) const;
    // Every save still waiting, written as soon as the lock is free; those
    // that would have to wait for longer than `most` are given up.
    void finish(std::chrono::milliseconds most);

private:
    void retry();

    Attempt attempt_;
    std::map<std::string, std::string> waiting_;
    QTimer timer_;
};
