// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

// A file of the play folder opened for reading, but only when it is a
// regular file: a FIFO, a device, a socket or a folder (also behind a link)
// is refused without being read. The open never waits, whatever the name
// leads to, so a FIFO with no writer cannot stop the game.
class RegularFile {
public:
    explicit RegularFile(const std::string& name);
    // The file of that name in an open folder, but never through a link.
    RegularFile(int folder, const std::string& name);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Not open because nothing is there (also a link that leads nowhere).
    bool missing() const { return missing_; }
    // The size when it was opened.
    std::int64_t size() const { return size_; }
    // Up to `most` bytes; 0 at the end of the file, -1 on an error.
    std::int64_t read(char* into, std::int64_t most);

private:
    RegularFile(int folder, const std::string& name, int flags);

    int fd_ = -1;
    bool missing_ = false;
    std::int64_t size_ = 0;
};
