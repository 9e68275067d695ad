// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <string>
#include <vector>

#include "support/compare_state.h"
#include "support/scripted_game.h"

namespace {

using Command = void (Game::*)();

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

QStringList shown(const ScriptedForms& forms)
{
    QStringList list;
    for (const std::string& entry : forms.shown)
        list << QString::fromStdString(entry);
    return list;
}

} // namespace

Q_DECLARE_METATYPE(Command)

class MenuCommands : public QObject {
    Q_OBJECT

private slots:
    // Pause stops the tick and the bomb; Pause again brings back exactly the
    // running game, and neither touches the other two timers.
    void pauseTwiceReturnsToRunning()
    {
        ScriptedGame g;
        g.started();
        g.s.timExplode.Enabled = true;
        g.s.timCheat.Enabled = true;
        const GameState running = g.s;

        g.game.mnuPause_Click();
        GameState paused = running;
        paused.timGame.Enabled = false;
        paused.mnuPauseCaption = "Un&Pause";
        paused.picBombDragMode = dragmode::Manual;
        COMPARE_STATE(g.s, paused);
        QCOMPARE(QString::fromStdString(g.s.mnuPauseCaption), QStringLiteral("Un&Pause"));

        g.game.mnuPause_Click();
        COMPARE_STATE(g.s, running);
        QVERIFY(g.s.timGame.Enabled);
        QCOMPARE(QString::fromStdString(g.s.mnuPauseCaption), QStringLiteral("&Pause"));
        QCOMPARE(g.s.picBombDragMode, dragmode::Automatic);
        QVERIFY(g.forms.shown.empty());
    }

    // The level select closed with its close box stops the tick but leaves
    // the caption reading "&Pause"; Pause goes by the timer, so it starts
    // the tick and the caption stays.
    void pauseAfterLevelSelectClosedWithoutOk()
    {
        ScriptedGame g;
        g.started();
        g.game.frmCheat_Load();
        QVERIFY(!g.s.timGame.Enabled);
        QCOMPARE(QString::fromStdString(g.s.mnuPauseCaption), QStringLiteral("&Pause"));
        QCOMPARE(g.s.picBombDragMode, dragmode::Automatic);

        g.game.mnuPause_Click();
        QVERIFY(g.s.timGame.Enabled);
        QCOMPARE(QString::fromStdString(g.s.mnuPauseCaption), QStringLiteral("&Pause"));
        QCOMPARE(g.s.picBombDragMode, dragmode::Automatic);
    }

    // The help text: eight lines joined by CR LF, none after the last.
    void helpShowsTheEightLines()
    {
        ScriptedGame g;
        g.started();
        const GameState before = g.s;
        g.game.mnuHelpHelp_Click();

        const std::string text = joinLines({
            "- Simple game. Click on the bomb hold",
            "down the button and drag it over all",
            "the bugs and clouds that appear.",
            "When anything gets next to your man,",
            "even a cloud above, you lose.",
            "- The cheat feature lets you go to any",
            "level you want instantly. Anything",
            "over level 30 though gets insane.",
        });
        QCOMPARE(shown(g.forms), QStringList{QString::fromStdString("MsgBox Help: " + text)});
        COMPARE_STATE(g.s, before);
    }

    // The About text: a credit, the version, the date and an address, four
    // lines joined by CR LF with none after the last.
    void aboutShowsFourLines()
    {
        ScriptedGame g;
        g.started();
        const GameState before = g.s;
        g.game.mnuHelpAbout_Click();

        QCOMPARE(g.forms.shown.size(), std::size_t{1});
        const QString entry = QString::fromStdString(g.forms.shown.front());
        const QString prefix = QStringLiteral("MsgBox About: ");
        QVERIFY(entry.startsWith(prefix));
        const QStringList lines = entry.mid(prefix.size()).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].startsWith(QStringLiteral("Made by ")));
        QVERIFY(lines[0].size() > QStringLiteral("Made by ").size());
        QCOMPARE(lines[1], QStringLiteral("Version " SKITTERFALL_VERSION));
        QCOMPARE(lines[2], QStringLiteral("August 26th, 2003"));
        QCOMPARE(lines[3], QStringLiteral("github.com/skitterfall/skitterfall"));
        for (const QString& line : lines)
            QVERIFY(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
        COMPARE_STATE(g.s, before);
    }

    // The commands that open a window or end the program ask for it and
    // change nothing themselves: the game is not paused behind the score
    // window, and the level select's own Load is the dialog's business.
    void windowCommands_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("asked");
        QTest::newRow("View Scores") << &Game::mnuFileView_Click << "ShowScores";
        QTest::newRow("Exit") << &Game::mnuFileExit_Click << "End";
        QTest::newRow("Cheat") << &Game::mnuHelpCheat_Click << "ShowCheat";
    }
    void windowCommands()
    {
        QFETCH(Command, command);
        QFETCH(QString, asked);
        ScriptedGame g;
        g.started();
        const GameState before = g.s;
        (g.game.*command)();
        QCOMPARE(shown(g.forms), QStringList{asked});
        COMPARE_STATE(g.s, before);
    }
};

QTEST_GUILESS_MAIN(MenuCommands)
#include "unit_menu_commands.moc"
