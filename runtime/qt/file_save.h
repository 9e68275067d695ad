// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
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

// One attempt to save the score file, by a name relative to the working
// directory and kept as bytes, whatever its encoding; a name that is a link
// saves the file it leads to when the link is the player's own or its
// folder's owner's (any other link is a file that cannot be written). The
// save takes the folder's lock, waiting for it no longer than lockWait, so
// that games saving at once take turns. It writes the work file "<name>.new"
// beside the file, which then replaces it in one step, so a failure at any
// point leaves the old file whole; a save killed half-way leaves that one
// work file, which the next save removes. Where the file may be written but
// not replaced (the folder takes no new file, or is sticky and the file
// someone else's), it is written in place. A file the player made read-only
// keeps its table; one the player cannot write only because another user's
// save left it theirs is replaced. Run as root, a save keeps the owner of the
// file it replaces and gives a new file the folder's. A write past the
// file-size limit fails as any failed write does, where the process ignores
// SIGXFSZ, as the game does.
SaveOutcome saveFile(const std::string& file, const std::string& content, std::chrono::milliseconds lockWait);
