// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

const char* const Folder = ":/translations";
const char* const Prefix = "skitterfall_";

} // namespace

Translations::Translations(const QLocale& locale)
{
    loaded_ = game_.load(locale, QStringLiteral("skitterfall"), QStringLiteral("_"), QString::fromLatin1(Folder))
        && QCoreApplication::installTranslator(&game_);
    if (loaded_)
        qtLoaded_ = qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            && QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations()
{
    if (qtLoaded_)
        QCoreApplication::removeTranslator(&qt_);
    if (loaded_)
        QCoreApplication::removeTranslator(&game_);
}

QStringList Translations::languages()
{
    QStringList names;
    const QString prefix = QString::fromLatin1(Prefix);
    for (const QString& file : QDir(QString::fromLatin1(Folder)).entryList({prefix + QStringLiteral("*.qm")}))
        names.append(file.mid(prefix.size()).chopped(3));
    return names;
}
