// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

// The player's languages, most wanted first, as the desktop sets them: the
// list in LANGUAGE ("en_GB:de"), then the locale that LC_ALL, LC_MESSAGES or
// LANG sets, the first of them that is set.
QStringList playersLanguages();

// The game's texts in one language, from the translations built into the
// program: the first of a list of languages that the game speaks, English,
// the texts as written, among them. Qt's own texts (a text box's menu) come
// in the same language, where Qt's translations are installed, and never in
// another. Installed in the application for as long as this lives; made
// before there is an application (to answer the command line), it only
// translates through text().
class Translations {
public:
    // The player's languages.
    Translations();
    // Languages as locales name them ("de_DE.UTF-8", "pt_BR", "en", "C").
    explicit Translations(const QStringList& wanted);
    // The language of a locale.
    explicit Translations(const QLocale& locale);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Whether a language other than English was chosen.
    bool loaded() const { return !language_.isEmpty(); }
    // The language chosen, as its translation is named ("de", "pt_BR"), or
    // empty for English.
    QString language() const { return language_; }
    // A text of the game in that language.
    QString text(const char* context, const char* source) const;

    // The languages the game has, as their translations are named ("de",
    // "pt_BR").
    static QStringList languages();

private:
    QString language_;
    QTranslator game_;
    QTranslator qt_;
    bool installed_ = false;
    bool qtInstalled_ = false;
};
