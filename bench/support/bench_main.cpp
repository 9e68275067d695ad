// The main of every benchmark: the game loads its pictures from the working
// directory, so each one runs in a scratch folder holding copies of the
// game's bitmaps, with an application for the windows that some of them show.

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

bool enterPictureFolder(const QTemporaryDir& folder)
{
    const QDir assets(QStringLiteral(SKITTERFALL_ASSETS));
    const QStringList bitmaps = assets.entryList({QStringLiteral("*.bmp")}, QDir::Files);
    if (bitmaps.size() != 8) {
        std::fprintf(stderr, "expected the game's eight bitmaps in %s\n", qPrintable(assets.path()));
        return false;
    }
    for (const QString& bitmap : bitmaps)
        if (!QFile::copy(assets.filePath(bitmap), QDir(folder.path()).filePath(bitmap))) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(bitmap));
            return false;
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
