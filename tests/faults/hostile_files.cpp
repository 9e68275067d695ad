// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "hostile_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// Puts a character device or a Unix socket at a path, and describes as text what lies at one, so a
// caller can compare it before and after. The makers return false and fill in the reason when the
// system refuses. Folders are described by their entry count, which includes hidden and special
// entries. The read counter stands apart: it is a running total, so a caller subtracts two
// readings.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

bool makeDevice(const QString& path, dev_t device, QString& why)
{
    const QByteArray name = QFile::encodeName(path);
    if (mknod(name.constData(), S_IFCHR | 0666, device) != 0) {
        why = QStringLiteral("mknod is not permitted here: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    // A file system mounted without devices lets the node be made but not opened, so only a trial
    // open shows it is usable. O_NONBLOCK keeps that open from waiting on the device.
    const int fd = open(name.constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        why = QStringLiteral("the temporary folder's file system opens no devices");
        return false;
    }
    close(fd);
    return true;
}

bool makeSocket(const QString& path, QString& why)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its closing zero: with Linux's 108 bytes, 107 fit and 108 are
    // refused.
    if (name.size() >= qsizetype(sizeof address.sun_path)) {
        why = QStringLiteral("the temporary folder's path is too long for a socket");
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    // bind makes the entry in the folder, and it stays there after the descriptor is closed.
    const bool bound = fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    if (!bound)
        why = QStringLiteral("no socket could be made");
    return bound;
}

QString whatIsAt(const QString& path)
{
    struct stat info{};
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("nothing");
    // lstat sees the link itself, so its target is described by another call; a dangling link
    // gives "a link to nothing".
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("a link to ") + whatIsAt(QFileInfo(path).symLinkTarget());
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(info.st_mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(info.st_mode))
        return QStringLiteral("device %1,%2").arg(major(info.st_rdev)).arg(minor(info.st_rdev));
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("a folder of %1 entries").arg(entriesOf(path).size());
    return QStringLiteral("a file of %1 bytes").arg(info.st_size);
}

qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        // "rchar: 4096" loses its first six characters and gives 4096. The kernel counts cached
        // reads too.
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}
