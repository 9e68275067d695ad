// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <optional>
#include <utility>
#include <vector>

#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>

#include "game/shown_texts.h"
#include "runtime/qt/form_style.h"
#include "runtime/qt/translations.h"
#include "runtime/runtime_error.h"
#include "shell/shown_text.h"
#include "support/game_window.h"
#include "support/translation_file.h"
#include "support/window_test_main.h"

namespace {

QStringList everyLanguage() { return QStringList{QStringLiteral("en")} + Translations::languages(); }

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : everyLanguage())
        QTest::newRow(qPrintable(language)) << language;
}

// The letters that choose the items of a menu or the bar, as the player
// presses them; an item without one gets a blank.
QString accessKeys(const QWidget* owner)
{
    QString keys;
    for (const QAction* action : owner->actions()) {
        if (action->isSeparator())
            continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
        keys += mnemonic.isEmpty() ? QChar(' ') : QKeySequence(mnemonic[0].key()).toString().toLower().at(0);
    }
    return keys;
}

// Whether every item has a letter of its own.
bool unique(const QString& keys)
{
    for (qsizetype i = 0; i < keys.size(); ++i)
        if (keys[i] == ' ' || keys.indexOf(keys[i], i + 1) >= 0)
            return false;
    return true;
}

// Every item's shortcut, menu by menu, as text.
QStringList shortcuts(const FrmGame& window)
{
    QStringList keys;
    for (const QAction* item : window.menuBar()->actions())
        if (item->menu())
            for (const QAction* action : item->menu()->actions())
                if (!action->isSeparator())
                    keys << action->shortcut().toString(QKeySequence::PortableText);
    return keys;
}

// Variables of the environment set for as long as this lives, and then as
// they were.
class Environment {
public:
    Environment() = default;
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment()
    {
        for (const auto& [name, value] : saved_)
            value ? qputenv(name, *value) : qunsetenv(name);
    }
    // An empty value unsets the variable.
    void set(const char* name, const QString& value)
    {
        saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        value.isEmpty() ? qunsetenv(name) : qputenv(name, value.toLocal8Bit());
    }

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

} // namespace

// The game in every language it has: the player's language chosen from the
// desktop's settings, the menus' keys working, the window's size kept and
// every number as it is in English.
class Languages : public QObject {
    Q_OBJECT

private slots:
    // The desktop's settings as the player's languages, most wanted first:
    // the first that the game speaks wins, English among them, and Qt's own
    // texts (a text box's menu) come in that language and no other.
    void thePlayersFirstLanguageIsChosen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected"); // empty for English
        const auto row = [](const char* name, const char* language, const char* all, const char* messages,
                             const char* lang, const char* expected) {
            QTest::newRow(name) << QString::fromLatin1(language) << QString::fromLatin1(all)
                                << QString::fromLatin1(messages) << QString::fromLatin1(lang)
                                << QString::fromLatin1(expected);
        };
        // clang-format off
        // name                      LANGUAGE       LC_ALL         LC_MESSAGES    LANG           chosen
        row("LANGUAGE alone",        "de",          "",            "",            "",            "de");
        row("LANGUAGE's country",    "pt_BR:pt",    "",            "",            "",            "pt_BR");
        row("LC_ALL",                "",            "fr_FR.UTF-8", "",            "",            "fr");
        row("LC_MESSAGES",           "",            "",            "pl_PL.UTF-8", "",            "pl");
        row("LANG",                  "",            "",            "",            "nl_NL.UTF-8", "nl");
        row("LANGUAGE before LANG",  "it",          "",            "",            "es_ES.UTF-8", "it");
        row("C",                     "",            "",            "",            "C",           "");
        row("English",               "",            "",            "",            "en_US.UTF-8", "");
        row("a language it lacks",   "",            "",            "",            "ja_JP.UTF-8", "");
        row("British English first", "en_GB:de",    "",            "",            "",            "");
        row("English first",         "en:fr",       "",            "",            "",            "");
        row("Swedish, then German",  "sv:de",       "",            "",            "",            "de");
        row("none of LANGUAGE",      "sv:ja",       "",            "",            "es_ES.UTF-8", "es");
        row("another country",       "de_AT:fr",    "",            "",            "",            "de");
        row("Portugal's Portuguese", "pt_PT:it",    "",            "",            "",            "it");
        row("blanks in LANGUAGE",    ":sv::nl:",    "",            "",            "",            "nl");
        row("a modifier",            "",            "",            "",            "de_DE@euro",  "de");
        row("LC_ALL over the rest",  "",            "it_IT.UTF-8", "pl_PL.UTF-8", "de_DE.UTF-8", "it");
        row("LC_MESSAGES over LANG", "",            "",            "ja_JP.UTF-8", "de_DE.UTF-8", "");
        // clang-format on
    }
    void thePlayersFirstLanguageIsChosen()
    {
        QFETCH(QString, language);
        QFETCH(QString, all);
        QFETCH(QString, messages);
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        Environment desktop;
        desktop.set("LANGUAGE", language);
        desktop.set("LC_ALL", all);
        desktop.set("LC_MESSAGES", messages);
        desktop.set("LANG", lang);
        const Translations translations;
        QCOMPARE(translations.language(), expected);
        const QString erase = QCoreApplication::translate("FrmScores", "Erase");
        QCOMPARE(erase == QLatin1String("Erase"), expected.isEmpty());
        QCOMPARE(translations.text("FrmScores", "Erase"), erase);

        const QString undo = QCoreApplication::translate("QLineEdit", "&Undo");
        if (expected.isEmpty()) {
            QCOMPARE(undo, QStringLiteral("&Undo"));
            return;
        }
        QTranslator qt;
        QVERIFY2(qt.load(QStringLiteral("qtbase_") + expected, QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
            "Qt's translations are not installed (qt6-translations-l10n)");
        QCOMPARE(undo, qt.translate("QLineEdit", "&Undo"));
        QVERIFY2(undo != QLatin1String("&Undo"), qPrintable(undo));
    }

    // English is the texts as written: no translation is loaded for it.
    void englishLoadsNothing()
    {
        for (const char* name : {"en", "en_US", "en_GB", "C"})
            QVERIFY2(!Translations(QLocale(QString::fromLatin1(name))).loaded(), name);
    }

    // The bar and each menu choose every item by a letter of its own, the
    // same letter for Pause whichever caption it shows, the shortcuts are
    // those of English, and the bar stays one line over the
    // client area of the design's size, paused or not.
    void menusKeepTheirKeysAndTheWindowItsSize_data() { addLanguageRows(); }
    void menusKeepTheirKeysAndTheWindowItsSize()
    {
        QFETCH(QString, language);
        const Translations translations{QLocale(language)};
        QCOMPARE(translations.loaded(), language != QLatin1String("en"));
        ScriptedPictures pictures;
        GameWindow w(pictures);
        const QStringList english{"Ctrl+V", "Ctrl+Q", "F1", "", "Ctrl+C"};
        QCOMPARE(shortcuts(w.window), english);
        QMenuBar* bar = w.window.menuBar();
        const QString running = accessKeys(bar);
        for (bool paused : {false, true}) {
            if (paused) {
                // The tick runs, so the command pauses the game.
                w.s.timGame.Enabled = true;
                w.window.run([&] { w.game.mnuPause_Click(); });
            }
            // Pause and its resume caption are one command: one letter.
            const char* const caption = paused ? "Un&Pause" : "&Pause";
            QVERIFY(bar->actions().size() > 1);
            QCOMPARE(bar->actions().at(1)->text(), QCoreApplication::translate("Game", caption));
            QCOMPARE(accessKeys(bar), running);
            QVERIFY2(unique(accessKeys(bar)), qPrintable(accessKeys(bar)));
            for (const QAction* item : bar->actions())
                if (item->menu())
                    QVERIFY2(unique(accessKeys(item->menu())), qPrintable(item->text()));
            QCOMPARE(w.window.centralWidget()->size(), QSize(px(6495), px(4095)));
            QCOMPARE(bar->height(), bar->heightForWidth(bar->width()));
            QCOMPARE(bar->height(), bar->sizeHint().height());
        }
    }

    // A caption's text, and a text the rules write before a number in a box,
    // is shown translated with the number after it as it stands, the About box's lines each alone, and
    // the error box with its number and file. The expected texts are the
    // English ones written out and their translations as the language's
    // file holds them.
    void numbersStayAsTheyAre_data() { addLanguageRows(); }
    void numbersStayAsTheyAre()
    {
        QFETCH(QString, language);
        const Translations translations{QLocale(language)};
        const auto inFile = [&](const char* context, const char* source) {
            const QString text = translationInFile(language, context, QString::fromUtf8(source));
            if (text.isNull())
                QTest::qFail(qPrintable(QStringLiteral("no translation of \"%1\"").arg(source)), __FILE__, __LINE__);
            return text;
        };
        const auto game = [&](const char* source) { return inFile("Game", source); };
        for (const char* number : {"12", "-5", "0", "100"}) {
            QCOMPARE(shownText(NumberedCaption{texts::Level, number}), game("Level ") + number);
            QCOMPARE(shownText(NumberedCaption{texts::TimeLeft, number}), game("Time = ") + number);
            QCOMPARE(shownText(std::string("Welcome to level ") + number), game("Welcome to level ") + number);
        }
        const std::string about = "Made by the Skitterfall developers\r\nVersion 1.0\r\nAugust 26th, "
                                  "2003\r\ngithub.com/skitterfall/skitterfall";
        const QStringList lines{game("Made by the Skitterfall developers"), game("Version ") + "1.0",
            game("August 26th, 2003"), "github.com/skitterfall/skitterfall"};
        QCOMPARE(shownText(about), lines.join("\r\n"));
        const char* const help = "- Simple game. Click on the bomb hold\r\n"
                                 "down the button and drag it over all\r\n"
                                 "the bugs and clouds that appear.\r\n"
                                 "When anything gets next to your man,\r\n"
                                 "even a cloud above, you lose.\r\n"
                                 "- The cheat feature lets you go to any\r\n"
                                 "level you want instantly. Anything\r\n"
                                 "over level 30 though gets insane.";
        QCOMPARE(shownText(help), game(help));

        // The error box's number and file as they are, its words translated.
        const auto runtime = [](const std::string& text) {
            return QCoreApplication::translate("Runtime", text.c_str()).toStdString();
        };
        const std::string box = errorBoxText(RuntimeError::fileNotFound("bug.bmp"), runtime);
        QCOMPARE(QString::fromStdString(box),
            inFile("Runtime", "Run-time error '%1':").arg(53) + "\n\n" + inFile("Runtime", "File not found")
                + ": \"bug.bmp\"");
    }
};

WINDOW_TEST_MAIN(Languages)
#include "window_languages.moc"
