// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/posix/file_save.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "runtime/posix/regular_file.h"

namespace {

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
// so that each writes what it makes of the table the other saved. It goes
// with the folder's descriptor. Busy while another game holds it (its save
// may take seconds on a slow disk), for no longer than the given wait.
// Unavailable where the file system gives none: NFS wants a file open for
// writing (EBADF), others have no locks at all (ENOLCK, EOPNOTSUPP, EINVAL).
enum class Lock { Taken, Busy, Unavailable };

Lock lockFolder(int folder, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(folder, LOCK_EX | LOCK_NB) == 0)
            return Lock::Taken;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return Lock::Unavailable;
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

// The first bytes of the regular file at the place, as the save finds it;
// nullopt where there is none the player can read. Never through a link,
// never waiting for a writer.
std::optional<std::string> contentAt(const Place& place)
{
    RegularFile file(place.folder.get(), place.name);
    if (!file.isOpen())
        return std::nullopt;
    const std::int64_t most = std::min<std::int64_t>(file.size(), LongestSavedFile);
    std::string bytes(static_cast<std::size_t>(most), '\0');
    std::int64_t done = 0;
    while (done < most) {
        const std::int64_t got = file.read(bytes.data() + done, most - done);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        done += got;
    }
    bytes.resize(static_cast<std::size_t>(done));
    return bytes;
}

// The work files' names: the file's name, ".new-" and six letters or
// digits drawn anew for each save, so that no one else's file can stand in
// the way of a save, nor a link be put where it will write. (".new" alone
// is the name older versions of the game used.)
constexpr std::string_view WorkSuffix = ".new";
constexpr int WorkLetters = 6;

bool isWorkFileOf(std::string_view entry, std::string_view name)
{
    if (!entry.starts_with(name))
        return false;
    entry.remove_prefix(name.size());
    if (!entry.starts_with(WorkSuffix))
        return false;
    entry.remove_prefix(WorkSuffix.size());
    return entry.empty() || (entry.size() == 1 + WorkLetters && entry.front() == '-');
}

// The work files that saves of the player's killed half-way left: every
// save of the player's holds the lock while its work file is there, so
// under the lock any other is a leftover. Someone else's stay.
void clearOwnWorkFiles(const Place& place)
{
    const int fd = ::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* folder = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!folder) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(folder)) {
        struct stat info{};
        if (isWorkFileOf(entry->d_name, place.name)
            && ::fstatat(place.folder.get(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
            && info.st_uid == ::geteuid())
            ::unlinkat(place.folder.get(), entry->d_name, 0);
    }
    ::closedir(folder);
}

// A new work file beside the file, made for this save alone, and its name;
// -1 with errno when none can be made.
int makeWorkFile(const Place& place, std::string& work)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> letter(0, sizeof Letters - 2);
    for (int tries = 0; tries < 100; ++tries) {
        work = place.name + std::string(WorkSuffix) + '-';
        for (int i = 0; i < WorkLetters; ++i)
            work += Letters[letter(device)];
        // A fresh file of the game's own, never one a link leads to.
        const int fd
            = ::openat(place.folder.get(), work.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The bytes written from the offset on, through every short write.
bool writeAllAt(int fd, std::string_view bytes, off_t at)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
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
    std::string work;
    const int fd = makeWorkFile(place, work);
    if (fd < 0)
        return errno == EACCES || errno == EPERM ? Replaced::Refused : Replaced::Failed;
    // The owner before the mode: a change of owner clears set-id bits.
    const bool written = keepOwner(fd, place.folder.get(), target, old)
        && (target == Target::Absent || ::fchmod(fd, old.st_mode & 07777) == 0) && writeAllAt(fd, content, 0)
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
// place, and left no shorter than it was. A table shorter than the file is
// followed by blanks up to the file's old length, past its last line, where
// no reader of the table looks: cutting the file to the table's length would
// be a second step, and a save killed between the two would leave the old
// file's last lines behind the table. A longer table first takes its new
// room, past the old table's end: where the disk is full (or a quota or the
// file-size limit is met) that write comes short, the file is cut back to
// its old length, and the old table stays whole. Only then is the old table
// written over, which takes no new room. So wherever the save stops, the
// file holds the old table or the new one.
bool writeInPlace(const Place& place, const std::string& content)
{
    const Descriptor fd(
        ::openat(place.folder.get(), place.name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info{};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > LongestSavedFile)
        return false;
    std::string bytes = content;
    const auto old = static_cast<std::size_t>(info.st_size);
    if (old > bytes.size())
        bytes.resize(old, ' ');
    if (!withinSizeLimit(bytes.size()))
        return false;
    const std::string_view all(bytes);
    if (bytes.size() > old && (!writeAllAt(fd.get(), all.substr(old), info.st_size) || ::fsync(fd.get()) != 0)) {
        // Nothing more can be done where even that fails.
        [[maybe_unused]] const bool cut = ::ftruncate(fd.get(), info.st_size) == 0;
        return false;
    }
    return writeAllAt(fd.get(), all.substr(0, std::min(old, bytes.size())), 0) && ::fsync(fd.get()) == 0;
}

} // namespace

SaveOutcome saveFile(const std::string& file, const ContentFor& contentFor, LockWait lock)
{
    const std::optional<Place> place = savedPlace(file);
    if (!place)
        return SaveOutcome::Failed;
    const Lock locked = lockFolder(place->folder.get(), lock.most);
    if (locked == Lock::Busy && !lock.thenWithout)
        return SaveOutcome::Busy;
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
    const std::string content = contentFor(target == Target::Regular ? contentAt(*place) : std::nullopt);
    if (locked == Lock::Taken)
        clearOwnWorkFiles(*place);
    switch (replace(*place, target, old, content)) {
    case Replaced::Yes:
        // The new name is kept once the folder is on the disk; the next
        // game need not wait for that.
        static_cast<void>(::flock(place->folder.get(), LOCK_UN));
        static_cast<void>(::fsync(place->folder.get()));
        return SaveOutcome::Saved;
    case Replaced::Refused: return writable && writeInPlace(*place, content) ? SaveOutcome::Saved : SaveOutcome::Failed;
    case Replaced::Failed: return SaveOutcome::Failed;
    }
    return SaveOutcome::Failed;
}
