// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/pending_saves.h"

#include <algorithm>
#include <iterator>
#include <utility>

// Holds at most one waiting content for each file. save() makes the first attempt, the timer's
// retry() makes later ones, and finish() the last.
PendingSaves::PendingSaves(Attempt attempt) : attempt_(std::move(attempt))
{
    timer_.setInterval(RetryEvery);
    QObject::connect(&timer_, &QTimer::timeout, [this] { retry(); });
}

PendingSaves::~PendingSaves() { finish(FinalWait); }

bool PendingSaves::save(const std::string& file, std::string content)
{
    switch (attempt_(file, content, FirstWait)) {
    case SaveOutcome::Saved: waiting_.erase(file); return true;
    case SaveOutcome::Busy:
        // Moved only now: the attempt needed the content whole.
        waiting_.insert_or_assign(file, std::move(content));
        timer_.start();
        return true;
    case SaveOutcome::Failed:
        // A save still waiting stays: the file keeps what it was to hold.
        return false;
    }
    return false;
}

const std::string* PendingSaves::waiting(const std::string& file) const
{
    const auto found = waiting_.find(file);
    // Points into the map, so it holds only until that entry is replaced or erased.
    return found == waiting_.end() ? nullptr : &found->second;
}

void PendingSaves::retry()
{
    // A zero wait keeps the event loop running. Failed leaves the map as Saved does.
    for (auto save = waiting_.begin(); save != waiting_.end();)
        save = attempt_(save->first, save->second, std::chrono::milliseconds(0)) == SaveOutcome::Busy
            ? std::next(save)
            : waiting_.erase(save);
    if (waiting_.empty())
        timer_.stop();
}

void PendingSaves::finish(std::chrono::milliseconds most)
{
    timer_.stop();
    // One deadline for all: if the first save takes 29 of 30 seconds, the next may wait one.
    const auto deadline = std::chrono::steady_clock::now() + most;
    for (const auto& [file, content] : waiting_) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Past the deadline the wait is zero, so each remaining save still gets one attempt.
        static_cast<void>(attempt_(file, content, std::max(left, std::chrono::milliseconds(0))));
    }
    waiting_.clear();
}
