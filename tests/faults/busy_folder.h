// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <QtGlobal>

#include "runtime/posix/disk_files.h"
#include "support/real_game.h"

// The play folder's lock, held by the test as another game's slow save, or
// another program, holds it.
class FolderLock {
public:
    explicit FolderLock(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0)
            qFatal("the test cannot take the play folder's lock");
    }
    ~FolderLock() { release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    void release()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// The files on disk, whose saves wait for the lock for as long as a test
// holds it, and are tried again when the test says, as the event loop would.
class PatientFiles final : public DiskFiles {
public:
    PatientFiles() : DiskFiles(std::chrono::hours(1)) { }
};

using PatientGame = BasicRealGame<PatientFiles>;
