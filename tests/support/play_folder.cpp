// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "support/play_folder.h"

#include <QDir>
#include <QFile>

#include "game/bitmaps.h"

// Saves the old working directory before switching to the stocked temporary folder; the
// destructor's body switches back before dir_ is destroyed and its folder removed.
PlayFolder::PlayFolder() : previous_(QDir::currentPath())
{
    const QDir assets(QStringLiteral(SKITTERFALL_ASSETS));
    for (const char* bitmap : bitmap::All)
        QFile::copy(assets.filePath(bitmap), dir_.filePath(bitmap));
    QDir::setCurrent(dir_.path());
}

PlayFolder::~PlayFolder() { QDir::setCurrent(previous_); }
