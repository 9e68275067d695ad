// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

// The game's texts in a language, from the translations built into the
// program, installed for as long as this lives. Where the game has that
// language, Qt's own texts (a text box's menu) come in it too, if Qt's
// translations are installed; where it has not, every text stays English,
// Qt's included.
class Translations {
public:
    // The player's language, as the desktop sets it (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG), by default.
    explicit Translations(const QLocale& locale = QLocale());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Whether the game has the language.
    bool loaded() const { return loaded_; }
    // The language of the game's translation ("de_DE"), or empty.
    QString language() const { return loaded_ ? game_.language() : QString(); }

    // The languages the game has, as their translations are named ("de",
    // "pt_BR").
    static QStringList languages();

private:
    QTranslator game_;
    QTranslator qt_;
    bool loaded_ = false;
    bool qtLoaded_ = false;
};
