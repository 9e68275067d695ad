// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/file_save.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The longest file a save writes over in place. The save holds the file's
// length in memory, and the game's longest table is under half a MiB: a
// longer file is no table of the game's, and keeps what it holds.
constexpr off_t LongestInPlaceFile = 4 << 20;

// A file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) { }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) { }
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

// Where a save writes: an open folder and a name in it. The name is kept as
// bytes from start to end, whatever its encoding.
struct Place {
    Descriptor folder;
    std::string name;
};

// A name's folder, opened, and its last part; nullopt when the last part
// names no entry (a name ending in "/", "." or "..").
std::optional<Place> placeOf(int from, const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".")
        : slash == 0                                      ? std::string("/")
                                                          : name.substr(0, slash);
    std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    if (last.empty() || last == "." || last == "..")
        return std::nullopt;
    Descriptor fd(::openat(from, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0)
        return std::nullopt;
    return Place{std::move(fd), std::move(last)};
}

// The file a save writes: a name that is a link saves the file it leads to,
// beside that file, and the link stays. Only a link of the player's own or
// of its folder's owner is followed, as Linux has it for the links in a
// shared folder: a link someone else put there could lead the save to any
// file of the player's. nullopt for any other link, or a folder on the way
// that cannot be opened.
std::optional<Place> savedPlace(const std::string& file)
{
    std::optional<Place> place = placeOf(AT_FDCWD, file);
    // No more links than the system itself follows.
    for (int depth = 0; place; ++depth) {
        struct stat link{};
        if (::fstatat(place->folder.get(), place->name.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISLNK(link.st_mode))
            return place;
        struct stat folder{};
        if (depth == 40 || ::fstat(place->folder.get(), &folder) != 0
            || (link.st_uid != ::geteuid() && link.st_uid != folder.st_uid))
            return std::nullopt;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlinkat(place->folder.get(), place->name.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
            return std::nullopt;
        target.resize(static_cast<std::size_t>(length));
        place = placeOf(place->folder.get(), target);
    }
    return place;
}

// The folder's lock, held for a save: two games saving at once take turns,
// so neither can replace the table with the other's half-written file. It
// goes with the folder's descriptor. Busy while another game holds it (its
// save may take seconds on a slow disk), for no longer than the given wait.
enum class Lock { Taken, Busy, Failed };

Lock lockFolder(int folder, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0)
            return Lock::Taken;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return Lock::Failed;
        if (std::chrono::steady_clock::now() >= deadline)
            return Lock::Busy;
        ::usleep(5000);
    }
}

enum class Target { Absent, Regular, Other };

// What lies at the file's place. Only a regular file is written or
// replaced: a FIFO, a device, a socket, a folder or a link put there since
// is never even opened.
Target targetAt(const Place& place, struct stat& info)
{
    if (::fstatat(place.folder.get(), place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Target::Absent : Target::Other;
    return S_ISREG(info.st_mode) ? Target::Regular : Target::Other;
}

// The work file an interrupted save left goes, so that one work file at
// most is ever there. Anything else by that name is not the game's and stays.
bool clearWorkFile(const Place& place, const std::string& work)
{
    struct stat info{};
    if (::fstatat(place.folder.get(), work.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode) && ::unlinkat(place.folder.get(), work.c_str(), 0) == 0;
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

// Run as root, the game keeps a table's owner: a file it replaces gets the
// old file's owner and group, one it makes the folder's, so that the
// player can still save after an administrator played in their folder.
bool keepOwner(int fd, int folder, Target target, const struct stat& old)
{
    if (::geteuid() != 0)
        return true;
    struct stat owner = old;
    if (target == Target::Absent && ::fstat(folder, &owner) != 0)
        return false;
    return ::fchown(fd, owner.st_uid, owner.st_gid) == 0;
}

enum class Replaced { Yes, Refused, Failed };

// The work file written and put in the file's place in one step. Refused
// when the folder takes no new file or the file may not be replaced (a
// sticky folder, another user's file); Failed when the writing failed.
Replaced replace(const Place& place, Target target, const struct stat& old, const std::string& content)
{
    const std::string work = place.name + ".new";
    if (!clearWorkFile(place, work))
        return Replaced::Refused;
    // A fresh file of the game's own, never one a link leads to.
    const int fd
        = ::openat(place.folder.get(), work.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EACCES || errno == EPERM ? Replaced::Refused : Replaced::Failed;
    // The owner before the mode: a change of owner clears set-id bits.
    const bool written = keepOwner(fd, place.folder.get(), target, old)
        && (target == Target::Absent || ::fchmod(fd, old.st_mode & 07777) == 0) && writeAll(fd, content)
        && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    struct stat now{};
    if (written && closed && targetAt(place, now) != Target::Other) {
        if (::renameat(place.folder.get(), work.c_str(), place.folder.get(), place.name.c_str()) == 0)
            return Replaced::Yes;
        const bool refused = errno == EACCES || errno == EPERM;
        ::unlinkat(place.folder.get(), work.c_str(), 0);
        return refused ? Replaced::Refused : Replaced::Failed;
    }
    ::unlinkat(place.folder.get(), work.c_str(), 0);
    return Replaced::Failed;
}

// No more bytes than the file-size limit lets the game write: past it a
// write stops part-way.
bool withinSizeLimit(std::size_t size)
{
    rlimit limit{};
    return ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || size <= limit.rlim_cur;
}

// A file that may be written where it cannot be replaced: it is written in
// place, in one write from its start that leaves it no shorter than it was.
// A table shorter than the file is followed by blanks up to the file's old
// length, past its last line, where no reader of the table looks: cutting
// the file to the table's length would be a second step, and a save killed
// between the two would leave the old file's last lines behind the table.
// So wherever the save stops, the file holds the old bytes or the new ones,
// and it never needs more room on the disk than the longer of the two.
bool writeInPlace(const Place& place, const std::string& content)
{
    const int fd
        = ::openat(place.folder.get(), place.name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info{};
    std::string bytes = content;
    bool written = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= LongestInPlaceFile;
    if (written && static_cast<std::size_t>(info.st_size) > bytes.size())
        bytes.resize(static_cast<std::size_t>(info.st_size), ' ');
    written = written && withinSizeLimit(bytes.size()) && writeAll(fd, bytes) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && written;
}

} // namespace

SaveOutcome saveFile(const std::string& file, const std::string& content, std::chrono::milliseconds lockWait)
{
    const std::optional<Place> place = savedPlace(file);
    if (!place)
        return SaveOutcome::Failed;
    switch (lockFolder(place->folder.get(), lockWait)) {
    case Lock::Taken: break;
    case Lock::Busy: return SaveOutcome::Busy;
    case Lock::Failed: return SaveOutcome::Failed;
    }
    struct stat old{};
    const Target target = targetAt(*place, old);
    if (target == Target::Other)
        return SaveOutcome::Failed;
    const bool writable
        = target == Target::Regular && ::faccessat(place->folder.get(), place->name.c_str(), W_OK, AT_EACCESS) == 0;
    // As ever, a file the player made read-only keeps its table. One that
    // is only someone else's, writable by its owner (their save left it
    // theirs), is replaced where the folder lets the player do that.
    if (target == Target::Regular && !writable && (old.st_uid == ::geteuid() || (old.st_mode & S_IWUSR) == 0))
        return SaveOutcome::Failed;
    switch (replace(*place, target, old, content)) {
    case Replaced::Yes: return SaveOutcome::Saved;
    case Replaced::Refused: return writable && writeInPlace(*place, content) ? SaveOutcome::Saved : SaveOutcome::Failed;
    case Replaced::Failed: return SaveOutcome::Failed;
    }
    return SaveOutcome::Failed;
}
