// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// The main of every benchmark: the game loads its pictures from the working
// directory, so each one runs in a scratch folder holding copies of the
// game's bitmaps, with an application for the windows that some of them show.

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "game/bitmaps.h"

namespace {

bool enterPictureFolder(const QTemporaryDir& folder)
{
    const QDir assets(QStringLiteral(SKITTERFALL_ASSETS));
    for (const char* name : bitmap::All) {
        const QString file = QString::fromLatin1(name);
        if (!QFile::copy(assets.filePath(file), QDir(folder.path()).filePath(file))) {
            std::fprintf(stderr, "cannot copy %s from %s\n", name, qPrintable(assets.path()));
            return false;
        }
    }
    return QDir::setCurrent(folder.path());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid() || !enterPictureFolder(folder))
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
