// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/posix/pending_saves.h"

#include <algorithm>
#include <iterator>
#include <utility>

using namespace std::chrono_literals;

// The three callables are kept for the object's whole life, since the destructor may still call
// them.
PendingSaves::PendingSaves(Attempt attempt, Now now, Notice notice, std::chrono::milliseconds patience)
    : attempt_(std::move(attempt)), now_(std::move(now)), notice_(std::move(notice)), patience_(patience)
{ }

PendingSaves::~PendingSaves() { finish(); }

bool PendingSaves::save(const std::string& file, std::string content, ContentFor contentFor)
{
    const auto older = waiting_.find(file);
    // The new change is applied to the older one's result: if the waiting save adds score A and
    // this one adds B, the file gets both. The older function is copied, not moved, because a
    // failed attempt leaves its entry waiting and still needing it.
    if (older != waiting_.end())
        contentFor = [first = older->second.contentFor, then = std::move(contentFor)](
                         const std::optional<std::string>& now) { return then(first(now)); };
    switch (attempt_(file, contentFor, {FirstWait})) {
    // The older save's change went out inside the combined content, so its entry can go too.
    case SaveOutcome::Saved: waiting_.erase(file); return true;
    case SaveOutcome::Busy: {
        // Patience counts from the first save that waited.
        const auto since = older != waiting_.end() ? older->second.since : now_();
        // The start time is copied out above, before this overwrites the entry that older points
        // to.
        waiting_.insert_or_assign(file, Waiting{std::move(content), std::move(contentFor), since});
        return true;
    }
    case SaveOutcome::Failed:
        // A save still waiting stays: the file keeps what it was to hold.
        return false;
    }
    return false;
}

const std::string* PendingSaves::waiting(const std::string& file) const
{
    // The pointer leads into the map's own entry, so it is good until that save is erased.
    const auto found = waiting_.find(file);
    return found == waiting_.end() ? nullptr : &found->second.content;
}

void PendingSaves::retry()
{
    for (auto save = waiting_.begin(); save != waiting_.end();) {
        // With a patience of 5000 ms, a save waiting for 4950 ms still needs the lock; at 5000 ms
        // it goes ahead without it.
        const bool patienceOut = now_() - save->second.since >= patience_;
        save = attempt_(save->first, save->second.contentFor, {0ms, patienceOut}) == SaveOutcome::Busy
            ? std::next(save)
            : waiting_.erase(save);
    }
}

void PendingSaves::finish()
{
    // One deadline serves all the saves together: if the first takes 3000 of 5000 ms, the next
    // waits for 2000 at most.
    const auto deadline = now_() + patience_;
    for (const auto& [file, save] : waiting_) {
        if (attempt_(file, save.contentFor, {0ms}) != SaveOutcome::Busy)
            continue;
        notice_("saving " + file + ": waiting up to "
            + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(patience_).count())
            + " seconds for the play folder's lock");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now_());
        // Past the deadline the time left is negative, so it is raised to zero.
        static_cast<void>(attempt_(file, save.contentFor, {std::max(left, 0ms), true}));
    }
    // Emptied whatever the outcomes were, so the destructor's call after an earlier finish()
    // writes nothing twice.
    waiting_.clear();
}
