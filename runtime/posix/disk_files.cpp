// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/posix/disk_files.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "runtime/posix/regular_file.h"
#include "runtime/text_lines.h"

namespace {

// Every DiskFiles alive, for the ends of the game that run no destructor.
std::set<DiskFiles*>& everyOne()
{
    static std::set<DiskFiles*> all;
    return all;
}

void tell(const std::string& line)
{
    std::fprintf(stderr, "skitterfall: %s\n", line.c_str());
    std::fflush(stderr);
}

} // namespace

DiskFiles::DiskFiles(std::chrono::milliseconds patience)
    : saves_(saveFile, std::chrono::steady_clock::now, tell, patience)
{
    // The list first: made before finishAll is set to run at exit, it is
    // gone only after that has run.
    everyOne().insert(this);
    [[maybe_unused]] static const bool atExit = std::atexit(finishAll) == 0;
}

DiskFiles::~DiskFiles() { everyOne().erase(this); }

void DiskFiles::finishAll()
{
    for (DiskFiles* files : everyOne())
        files->saves_.finish();
}

TextFiles::Lines DiskFiles::ReadLines(const std::string& file, int maxLines, int maxLineBytes, int maxBytes)
{
    Lines lines;
    if (const std::string* waiting = saves_.waiting(file)) {
        lines = splitLines(*waiting, maxLines, maxLineBytes, maxBytes);
    } else if (RegularFile input(file); input.isOpen()) {
        // Read in pieces and stop at the last line wanted or past maxBytes,
        // so that neither a long file nor a long line is ever held whole.
        LineSplitter splitter(maxLines, maxLineBytes, maxBytes);
        char piece[4096];
        while (splitter.wantsMore()) {
            const std::int64_t got = input.read(piece, sizeof piece);
            if (got <= 0)
                break;
            splitter.feed(std::string_view(piece, static_cast<std::size_t>(got)));
        }
        lines = splitter.finish();
    }
    seen_.insert_or_assign(file, Seen{lines, maxLines, maxLineBytes, maxBytes});
    return lines;
}

bool DiskFiles::Write(const std::string& file, const std::string& content, const Rebase& rebase)
{
    ContentFor contentFor = [content](const std::optional<std::string>&) { return content; };
    const auto seen = seen_.find(file);
    if (rebase && seen != seen_.end()) {
        // What the file held for this game, and what it holds once saved.
        contentFor = [content, rebase, was = seen->second](const std::optional<std::string>& now) {
            const Lines lines
                = now ? Lines(splitLines(*now, was.maxLines, was.maxLineBytes, was.maxBytes)) : std::nullopt;
            return lines == was.lines ? content : rebase(lines);
        };
    }
    if (!saves_.save(file, content, std::move(contentFor)))
        return false;
    if (seen != seen_.end())
        seen->second.lines
            = splitLines(content, seen->second.maxLines, seen->second.maxLineBytes, seen->second.maxBytes);
    return true;
}
