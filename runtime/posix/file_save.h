// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// How one attempt at a save ended.
enum class SaveOutcome {
    // The file holds the new content.
    Saved,
    // Another game's save held the play folder's lock for longer than the
    // attempt would wait: nothing was touched, and the save can be tried
    // again.
    Busy,
    // The file or its folder cannot be written: the file keeps what it held.
    Failed,
};

// The most of a file a save reads, or writes over in place. The game's
// longest table is under half a MiB: a longer file is no table of the
// game's, and is read no further.
inline constexpr std::int64_t LongestSavedFile = 4 << 20;

// What a save writes, made from what the file holds as the save begins: its
// first LongestSavedFile bytes, or nullopt where there is no regular file
// the player can read.
using ContentFor = std::function<std::string(const std::optional<std::string>& now)>;

// How long an attempt waits for the play folder's lock, and whether it then
// saves without it.
struct LockWait {
    std::chrono::milliseconds most;
    bool thenWithout = false;
};

// One attempt to save the score file, by a name relative to the working
// directory and kept as bytes, whatever its encoding; a name that is a link
// saves the file it leads to when the link is the player's own or its
// folder's owner's (any other link is a file that cannot be written).
//
// The save takes the folder's lock, so that games saving at once take turns,
// each writing what contentFor makes of the file as the one before left it.
// Where the file system has no locks (an NFS home, say) the save goes ahead
// without one, as it does after waiting when the lock says so.
//
// It writes a work file of a new name beside the file, one that nobody else
// can know beforehand, which then replaces the file in one step, and the
// folder is flushed after it, so a failure or a power cut at any point leaves
// the old file or the new one whole. A save killed half-way leaves its work
// file, which the next save that takes the lock removes. Where the file may
// be written but not replaced (the folder takes no new file, or is sticky and
// the file someone else's), it is written in place, in an order that leaves
// the old table whole when the disk is full. A file the player made read-only
// keeps its table; one the player cannot write only because another user's
// save left it theirs is replaced. Run as root, a save keeps the owner of the
// file it replaces and gives a new file the folder's. A write past the
// file-size limit fails as any failed write does, where the process ignores
// SIGXFSZ, as the game does.
SaveOutcome saveFile(const std::string& file, const ContentFor& contentFor, LockWait lock);
