// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/qt_text_files.h"

// Passes reads and writes on to files_; Write() starts the timer when a save is left waiting, and
// the timer's handler stops it.
QtTextFiles::QtTextFiles()
{
    retry_.setInterval(PendingSaves::RetryEvery);
    QObject::connect(&retry_, &QTimer::timeout, [this] {
        files_.retry();
        if (!files_.waiting())
            retry_.stop();
    });
}

TextFiles::Lines QtTextFiles::ReadLines(const std::string& file, int maxLines, int maxLineBytes, int maxBytes)
{
    return files_.ReadLines(file, maxLines, maxLineBytes, maxBytes);
}

bool QtTextFiles::Write(const std::string& file, const std::string& content, const Rebase& rebase)
{
    const bool written = files_.Write(file, content, rebase);
    // Asked separately, since written does not tell a finished save from a waiting one.
    if (files_.waiting())
        retry_.start();
    return written;
}
