// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "runtime/posix/file_save.h"

// The saves of the game's files, which a busy play folder delays but never
// drops. A save that finds the folder's lock held by another game (saving on
// a slow disk, say) keeps its content and is tried again every RetryEvery,
// while the game runs on, so the windows never wait for it longer than a
// moment; a later save of the same file is made on top of one still
// waiting, as it would have been on the disk. A waiting save is what the
// file will hold. A lock still held after LockPatience (a program that
// keeps it, a game stuck on a dead disk) is no longer waited for: the save
// goes ahead without it. Saves still waiting at the game's end are finished
// then, within LockPatience. A save is given up only when the file or its
// folder cannot be written, without a word, as every failed save.
class PendingSaves {
public:
    using Attempt = std::function<SaveOutcome(const std::string& file, const ContentFor& contentFor, LockWait lock)>;
    using Now = std::function<std::chrono::steady_clock::time_point()>;
    // Tells the player why the game's end waits.
    using Notice = std::function<void(const std::string& line)>;

    // How long a save waits for the lock before it waits in the event loop,
    // and for how long in all, unless told otherwise.
    static constexpr std::chrono::milliseconds FirstWait{40};
    static constexpr std::chrono::milliseconds RetryEvery{50};
    static constexpr std::chrono::milliseconds LockPatience{5000};

    PendingSaves(Attempt attempt, Now now, Notice notice, std::chrono::milliseconds patience = LockPatience);
    ~PendingSaves();
    PendingSaves(const PendingSaves&) = delete;
    PendingSaves& operator=(const PendingSaves&) = delete;

    // false when the file or its folder cannot be written; true when the
    // file holds the content contentFor makes, or will as soon as the lock
    // is free. content is what the file will hold where no one else saves
    // it meanwhile, which reads give until then.
    bool save(const std::string& file, std::string content, ContentFor contentFor);
    // The content a save of the file still waits to write, if one does.
    const std::string* waiting(const std::string& file) const;
    bool anyWaiting() const { return !waiting_.empty(); }
    // Every save still waiting tried again, without waiting for the lock
    // (or without the lock, once its patience is out): every RetryEvery
    // while any waits.
    void retry();
    // Every save still waiting written, at the game's end: each as soon as
    // the lock is free, or without it once LockPatience has passed.
    void finish();

private:
    struct Waiting {
        std::string content;
        ContentFor contentFor;
        std::chrono::steady_clock::time_point since;
    };

    Attempt attempt_;
    Now now_;
    Notice notice_;
    std::chrono::milliseconds patience_;
    std::map<std::string, Waiting> waiting_;
};
