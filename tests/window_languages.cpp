// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QMenu>
#include <QMenuBar>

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

} // namespace

// The game in every language it has: the desktop's language chosen as Qt
// programs choose it, the menus' keys working, the window's size kept and
// every number as it is in English.
class Languages : public QObject {
    Q_OBJECT

private slots:
    // Run with the desktop's language settings in the environment and the
    // language expected (empty for English) in SKITTERFALL_EXPECTED_LANGUAGE.
    void theDesktopsLanguageIsChosen()
    {
        if (!qEnvironmentVariableIsSet("SKITTERFALL_EXPECTED_LANGUAGE"))
            QSKIP("run with the desktop's settings only");
        const QString expected = qEnvironmentVariable("SKITTERFALL_EXPECTED_LANGUAGE");
        const Translations translations;
        QCOMPARE(translations.loaded(), !expected.isEmpty());
        QVERIFY2(
            expected.isEmpty() || translations.language().startsWith(expected), qPrintable(translations.language()));
        const QString erase = QCoreApplication::translate("FrmScores", "Erase");
        QCOMPARE(erase == QLatin1String("Erase"), expected.isEmpty());
    }

    // English is the texts as written: no translation is loaded for it.
    void englishLoadsNothing()
    {
        for (const char* name : {"en", "en_US", "en_GB", "C"})
            QVERIFY2(!Translations(QLocale(QString::fromLatin1(name))).loaded(), name);
    }

    // The bar and each menu choose every item by a letter of its own, the
    // shortcuts are those of English, and the bar stays one line over the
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
        for (bool paused : {false, true}) {
            if (paused)
                w.window.run([&] { w.game.mnuPause_Click(); });
            QMenuBar* bar = w.window.menuBar();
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
