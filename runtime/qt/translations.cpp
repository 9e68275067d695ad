// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace {

const char* const Folder = ":/translations";
const char* const Prefix = "skitterfall_";

// A locale's name as the translations are named: "de_DE.UTF-8@euro" is
// "de_DE", "pt-br" is "pt_BR", "C.UTF-8" is "C".
QString translationName(const QString& locale)
{
    QString name = locale.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    const QString territory = name.section(QLatin1Char('_'), 1, 1);
    if (language == QLatin1String("C") || language == QLatin1String("POSIX"))
        return language;
    return territory.isEmpty() ? language.toLower() : language.toLower() + QLatin1Char('_') + territory.toUpper();
}

// The first of the wanted languages that the game speaks, as its
// translation is named, or empty where that is English. A language the
// game has for another country stands in for none ("pt_PT" is not "pt_BR");
// the language alone stands in for any of its countries ("de_AT" is "de").
QString chosenLanguage(const QStringList& wanted)
{
    const QStringList spoken = Translations::languages();
    for (const QString& locale : wanted) {
        const QString name = translationName(locale);
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        if (language == QLatin1String("en") || language == QLatin1String("C") || language == QLatin1String("POSIX"))
            return {};
        for (const QString& candidate : {name, language})
            if (!candidate.isEmpty() && spoken.contains(candidate))
                return candidate;
    }
    return {};
}

} // namespace

QStringList playersLanguages()
{
    QStringList languages = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty()) {
            languages.append(locale);
            break;
        }
    }
    return languages;
}

Translations::Translations() : Translations(playersLanguages()) { }

Translations::Translations(const QLocale& locale) : Translations(QStringList{locale.name()}) { }

Translations::Translations(const QStringList& wanted) : language_(chosenLanguage(wanted))
{
    if (language_.isEmpty())
        return;
    if (!game_.load(QString::fromLatin1(Prefix) + language_, QString::fromLatin1(Folder))) {
        language_.clear();
        return;
    }
    const bool qtLoaded
        = qt_.load(QStringLiteral("qtbase_") + language_, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (QCoreApplication::instance()) {
        installed_ = QCoreApplication::installTranslator(&game_);
        qtInstalled_ = qtLoaded && QCoreApplication::installTranslator(&qt_);
    }
}

Translations::~Translations()
{
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
    if (installed_)
        QCoreApplication::removeTranslator(&game_);
}

QString Translations::text(const char* context, const char* source) const
{
    const QString translated = game_.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

QStringList Translations::languages()
{
    QStringList names;
    const QString prefix = QString::fromLatin1(Prefix);
    for (const QString& file : QDir(QString::fromLatin1(Folder)).entryList({prefix + QStringLiteral("*.qm")}))
        names.append(file.mid(prefix.size()).chopped(3));
    return names;
}
