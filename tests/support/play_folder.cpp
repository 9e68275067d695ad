#include "support/play_folder.h"

#include <QDir>
#include <QFile>

PlayFolder::PlayFolder() : previous_(QDir::currentPath())
{
    const QDir assets(QStringLiteral(SKITTERFALL_ASSETS));
    for (const QString& bitmap : assets.entryList({QStringLiteral("*.bmp")}, QDir::Files))
        QFile::copy(assets.filePath(bitmap), dir_.filePath(bitmap));
    QDir::setCurrent(dir_.path());
}

PlayFolder::~PlayFolder() { QDir::setCurrent(previous_); }
