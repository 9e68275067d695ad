// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// A disk that fills up in the middle of a save, with the real file service:
// the save's writes to the score file and its work file are caught on their
// way to the system (this program's own pwrite and write stand before the C
// library's), and once the few bytes the disk has left are used, a write
// comes short and the next fails with ENOSPC, as a full disk, a quota or a
// file-size limit does. Writing over bytes the file already has takes no
// room. Whatever save meets it, the file keeps its old table, every record
// whole, nothing is left beside it, and the next save with room goes through.
#include <QtTest>

#include <cerrno>
#include <climits>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include "hostile_files.h"
#include "score_bytes.h"
#include "support/play_folder.h"
#include "support/real_game.h"
#include "support/score_table.h"
#include "unprivileged.h"

namespace {

// The room the disk has left, in bytes, or -1 for a disk that never fills.
long long room = -1;

bool isScoreFile(int fd)
{
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
    if (length <= 0)
        return false;
    const std::string name(path, static_cast<std::size_t>(length));
    const std::string last = name.substr(name.rfind('/') + 1);
    return last.starts_with("Scores.dat");
}

// How much of a write of `size` bytes at `at` the disk takes: all that lands
// inside the file, and past its end no more than the room left.
std::size_t takes(int fd, std::size_t size, off_t at)
{
    struct stat info{};
    if (room < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !isScoreFile(fd))
        return size;
    const auto inside = static_cast<std::size_t>(std::max<off_t>(0, std::min<off_t>(info.st_size - at, off_t(size))));
    const std::size_t past = std::min<std::size_t>(size - inside, static_cast<std::size_t>(room));
    room -= static_cast<long long>(past);
    return inside + past;
}

template <class Call>
Call next(const char* name)
{
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" ssize_t pwrite(int fd, const void* bytes, size_t size, off_t at)
{
    static const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    const std::size_t fits = takes(fd, size, at);
    if (size > 0 && fits == 0) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, bytes, fits, at);
}

extern "C" ssize_t write(int fd, const void* bytes, size_t size)
{
    static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    const std::size_t fits = at < 0 ? size : takes(fd, size, at);
    if (size > 0 && fits == 0) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, bytes, fits);
}

namespace {

const QString OldTable = QStringLiteral("Ann 12/85, Bob 3/40, 0/0, 0/0, 0/0");
const QByteArray OldAndNewFile = "\"Ann\",12,85\r\n\"Bob\",3,40\r\n\"Nina\",1,59\r\n\"\",0,0\r\n\"\",0,0\r\n";

// A loss with the disk as the row leaves it, then one with room.
void loseOnAFullDisk(long long roomLeft)
{
    RealGame g;
    g.game.Load();
    room = roomLeft;
    g.lose("Nina");
    room = -1;
    QCOMPARE(fileBytes(QStringLiteral("Scores.dat")), TwoResults);
    QCOMPARE(scoreTable(g.s), OldTable);
    g.lose("Nina");
    QCOMPARE(fileBytes(QStringLiteral("Scores.dat")), OldAndNewFile);
}

} // namespace

class FullDiskFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void disksRoom_data()
    {
        QTest::addColumn<long long>("room");
        QTest::newRow("no room at all") << 0LL;
        QTest::newRow("room for a few bytes") << 5LL;
        QTest::newRow("room for all but the last byte") << static_cast<long long>(OldAndNewFile.size() - 1);
    }

    // The table replaced through a work file: the work file's writing comes
    // short, it goes, and the old file stays.
    void replacedTableOnAFullDisk_data() { disksRoom_data(); }
    void replacedTableOnAFullDisk()
    {
        QFETCH(long long, room);
        PlayFolder folder;
        writeFile(folder.file(QStringLiteral("Scores.dat")), TwoResults);
        const QStringList before = entriesOf(folder.path());
        loseOnAFullDisk(room);
        QCOMPARE(entriesOf(folder.path()), before);
    }

    // The table written in place (a folder the player cannot add to): the
    // new room past the old table comes short, the file is cut back to its
    // old length, and the old table is never written over.
    void tableWrittenInPlaceOnAFullDisk_data()
    {
        QTest::addColumn<long long>("room");
        QTest::newRow("no room at all") << 0LL;
        QTest::newRow("room for the first new bytes") << 2LL;
        QTest::newRow("room for all but the last byte")
            << static_cast<long long>(OldAndNewFile.size() - TwoResults.size() - 1);
    }
    void tableWrittenInPlaceOnAFullDisk()
    {
        QFETCH(long long, room);
        PlayFolder folder;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        writeFile(file, TwoResults);
        const QStringList before = entriesOf(folder.path());
        runUnprivileged(folder.path(), [&] {
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            loseOnAFullDisk(room);
            QFile::setPermissions(
                folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(entriesOf(folder.path()), before);
    }
};

QTEST_GUILESS_MAIN(FullDiskFaultsTest)
#include "faults_full_disk.moc"
