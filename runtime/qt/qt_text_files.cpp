// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/qt_text_files.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/qt/regular_file.h"
#include "runtime/text_lines.h"

std::optional<std::vector<std::string>> QtTextFiles::ReadLines(
    const std::string& file, int maxLines, int maxLineBytes, int maxBytes)
{
    RegularFile input(file);
    if (!input.isOpen())
        return std::nullopt;

    // Read in pieces and stop at the last line wanted or past maxBytes, so
    // that neither a long file nor a long line is ever held whole.
    LineSplitter lines(maxLines, maxLineBytes, maxBytes);
    char piece[4096];
    while (lines.wantsMore()) {
        const std::int64_t got = input.read(piece, sizeof piece);
        if (got <= 0)
            break;
        lines.feed(std::string_view(piece, static_cast<std::size_t>(got)));
    }
    return lines.finish();
}

namespace {

// The file a save writes: a name that is a link saves the file it leads to,
// beside that file, and the link stays.
QFileInfo savedFile(const std::string& file)
{
    QFileInfo info(QString::fromStdString(file));
    // No more links than the system itself follows.
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info;
}

// The folder's lock, held for a save: two games saving at once take turns,
// so neither can replace the table with the other's half-written file.
class FolderLock {
public:
    explicit FolderLock(const QByteArray& folder) : fd_(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        // Another game's save takes milliseconds; a lock held for longer is
        // not the game's, and not worth waiting for.
        for (int tries = 0; fd_ >= 0 && tries < 100; ++tries) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                locked_ = true;
                return;
            }
            ::usleep(10000);
        }
    }
    ~FolderLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool locked() const { return locked_; }

private:
    int fd_;
    bool locked_ = false;
};

enum class Target { Absent, Regular, Other };

// What lies at the file's place. Only a regular file is written or
// replaced: a FIFO, a device, a socket or a folder is never even opened.
Target targetAt(const QByteArray& path, struct stat& info)
{
    if (::stat(path.constData(), &info) != 0)
        return errno == ENOENT ? Target::Absent : Target::Other;
    return S_ISREG(info.st_mode) ? Target::Regular : Target::Other;
}

// The work file an interrupted save left goes, so that one work file at
// most is ever there. Anything else by that name is not the game's and stays.
bool clearWorkFile(const QByteArray& work)
{
    struct stat info { };
    if (::lstat(work.constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode) && ::unlink(work.constData()) == 0;
}

bool writeAll(int fd, const std::string& content)
{
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t wrote = ::write(fd, content.data() + done, content.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// A folder that takes no new file, with a file that may be written: the
// file is written where it is, as a plain save would. Truncated after the
// writing rather than before, a table no longer than the old one needs no
// new room on the disk.
bool writeInPlace(const QByteArray& path, const std::string& content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info { };
    const bool written = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && writeAll(fd, content)
        && ::ftruncate(fd, static_cast<off_t>(content.size())) == 0 && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

} // namespace

bool QtTextFiles::Write(const std::string& file, const std::string& content)
{
    const QFileInfo saved = savedFile(file);
    const QByteArray path = QFile::encodeName(saved.absoluteFilePath());
    const QByteArray work = path + ".new";
    FolderLock lock(QFile::encodeName(saved.absolutePath()));
    if (!lock.locked())
        return false;
    struct stat old { };
    const Target target = targetAt(path, old);
    // As ever, a file the player made read-only keeps its table.
    if (target == Target::Other
        || (target == Target::Regular && ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0))
        return false;
    if (!clearWorkFile(work))
        return false;

    // A fresh file of the game's own, never one a link leads to.
    const int fd = ::open(work.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EACCES && target == Target::Regular && writeInPlace(path, content);
    const bool written = (target == Target::Absent || ::fchmod(fd, old.st_mode & 07777) == 0) && writeAll(fd, content)
        && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    struct stat now { };
    if (written && closed && targetAt(path, now) != Target::Other && ::rename(work.constData(), path.constData()) == 0)
        return true;
    ::unlink(work.constData());
    return false;
}
