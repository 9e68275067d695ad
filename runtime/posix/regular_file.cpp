// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/posix/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFile::RegularFile(const std::string& name) : RegularFile(AT_FDCWD, name, 0) { }

RegularFile::RegularFile(int folder, const std::string& name) : RegularFile(folder, name, O_NOFOLLOW) { }

RegularFile::RegularFile(int folder, const std::string& name, int flags)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer; O_NOCTTY keeps
    // a terminal from becoming the game's. The type is checked on what was
    // opened, so nothing can swap the file in between.
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags);
    if (fd < 0) {
        missing_ = errno == ENOENT;
        return;
    }
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    size_ = info.st_size;
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::int64_t RegularFile::read(char* into, std::int64_t most)
{
    ssize_t got = 0;
    do
        got = ::read(fd_, into, static_cast<std::size_t>(most));
    while (got < 0 && errno == EINTR);
    return got;
}
