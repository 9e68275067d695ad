// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// Preloaded into the real game by the fault tests: a slow disk, without
// root. Every fsync and fdatasync first waits SLOW_DISK_MS milliseconds
// (100 unless told), as a busy disk or a synced folder makes a save wait.
// Every table the game puts in place, a rename onto Scores.dat that
// succeeds, adds the game's process id as a line to the file SLOW_DISK_LOG
// names, so that a test can tell which games' saves went through.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

void waitForTheDisk()
{
    const char* ms = std::getenv("SLOW_DISK_MS");
    const long wait = ms ? std::atol(ms) : 100;
    timespec left{wait / 1000, (wait % 1000) * 1000000};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) { }
}

template <class Call>
Call next(const char* name)
{
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

bool isScoreFile(const char* path)
{
    const char* last = std::strrchr(path, '/');
    return std::strcmp(last ? last + 1 : path, "Scores.dat") == 0;
}

void logSave(const char* path)
{
    const char* log = std::getenv("SLOW_DISK_LOG");
    if (!log || !isScoreFile(path))
        return;
    const int fd = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    char line[32];
    const int length = std::snprintf(line, sizeof line, "%ld\n", static_cast<long>(::getpid()));
    // One write of a few bytes in append mode: the games' lines never mix.
    if (::write(fd, line, static_cast<std::size_t>(length)) != length)
        std::perror("slow_disk");
    ::close(fd);
}

} // namespace

extern "C" {

int fsync(int fd)
{
    waitForTheDisk();
    static const auto real = next<int (*)(int)>("fsync");
    return real(fd);
}

int fdatasync(int fd)
{
    waitForTheDisk();
    static const auto real = next<int (*)(int)>("fdatasync");
    return real(fd);
}

int renameat(int from, const char* old, int to, const char* name)
{
    static const auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    const int result = real(from, old, to, name);
    if (result == 0)
        logSave(name);
    return result;
}

int rename(const char* old, const char* name)
{
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    const int result = real(old, name);
    if (result == 0)
        logSave(name);
    return result;
}
}
