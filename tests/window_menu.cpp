// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "runtime/qt/message_box.h"
#include "shell/frm_cheat.h"
#include "shell/frm_scores.h"
#include "support/game_window.h"
#include "support/while_modal.h"
#include "support/window_test_main.h"

namespace {

// Long enough for the 300 ms tick to fire twice, had it been left running.
constexpr int TwoTicks = 700;

const QStringList HelpLines{
    "- Simple game. Click on the bomb hold",
    "down the button and drag it over all",
    "the bugs and clouds that appear.",
    "When anything gets next to your man,",
    "even a cloud above, you lose.",
    "- The cheat feature lets you go to any",
    "level you want instantly. Anything",
    "over level 30 though gets insane.",
};

// What a message box showed, its lines as the player reads them.
struct Shown {
    bool opened = false;
    QString title;
    QStringList lines;
    QStringList buttons;
    bool hasIcon = true;
};

Shown messageBoxShownBy(const std::function<void()>& trigger)
{
    Shown shown;
    shown.opened = whileModal<MessageBox>(trigger, [&](MessageBox& box) {
        shown.title = box.windowTitle();
        shown.lines = box.text().split('\n');
        for (const QAbstractButton* button : box.findChildren<QAbstractButton*>())
            shown.buttons << button->text();
        shown.hasIcon = box.icon() != MessageBox::Icon::None;
        QTest::mouseClick(box.okButton(), Qt::LeftButton);
    });
    return shown;
}

// The item with a caption among a menu's or the menu bar's.
QAction* itemNamed(const QWidget* owner, const QString& caption)
{
    for (QAction* action : owner->actions())
        if (action->text() == caption)
            return action;
    QTest::qFail(qPrintable("no item " + caption), __FILE__, __LINE__);
    return nullptr;
}

// Clicks an item on the menu bar: a command, or a menu, which opens.
void clickOnBar(FrmGame& window, QAction* item)
{
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
}

// Chooses a command of a menu that is open by its underlined letter. Qt 6.8
// closes a menu that a test's click lands in, where a player's click on the
// same item chooses it; a key reaches the menu alike on every version.
void chooseInMenu(QMenu* menu, const QString& caption)
{
    if (itemNamed(menu, caption))
        QTest::keyClick(menu, QKeySequence::mnemonic(caption)[0].key());
}

} // namespace

class MenuWindow : public QObject {
    Q_OBJECT

private slots:
    // F1 shows the help text: its eight lines, under "Help", with OK alone.
    void f1ShowsTheHelp()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        const Shown shown = messageBoxShownBy([&] { QTest::keyClick(&w.window, Qt::Key_F1); });

        QVERIFY(shown.opened);
        QCOMPARE(shown.title, QStringLiteral("Help"));
        QCOMPARE(shown.lines, HelpLines);
        QCOMPARE(shown.buttons, QStringList{"OK"});
        QVERIFY(!shown.hasIcon);
    }

    // Help, About from the menu: four lines, a credit first, the version
    // and date between, the author's site last.
    void aboutShowsFourLines()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        QAction* help = itemNamed(w.window.menuBar(), "&Help");
        QVERIFY(help);
        clickOnBar(w.window, help);
        QVERIFY(QTest::qWaitForWindowExposed(help->menu()));
        const Shown shown = messageBoxShownBy([&] { chooseInMenu(help->menu(), "&About"); });

        QVERIFY(shown.opened);
        QCOMPARE(shown.title, QStringLiteral("About"));
        QCOMPARE(shown.lines.size(), 4);
        QVERIFY(shown.lines[0].startsWith("Made by ") && shown.lines[0].size() > 8);
        QCOMPARE(shown.lines[1], QStringLiteral("Version " SKITTERFALL_VERSION));
        QCOMPARE(shown.lines[2], QStringLiteral("August 26th, 2003"));
        QCOMPARE(shown.lines[3], QStringLiteral("github.com/skitterfall/skitterfall"));
        QCOMPARE(shown.buttons, QStringList{"OK"});
    }

    // Ctrl+V opens the score window, and the game goes on behind it: the
    // tick keeps counting the level time down while it is open.
    void ctrlVShowsScoresWhileTheGameRuns()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.s.timGame.Enabled = true;
        w.window.sync();

        QString title;
        bool ticked = false;
        const auto ctrlV = [&] { QTest::keyClick(&w.window, Qt::Key_V, Qt::ControlModifier); };
        const bool opened = whileModal<FrmScores>(ctrlV, [&](FrmScores& scores) {
            title = scores.windowTitle();
            const Integer before = w.s.intTime;
            ticked = QTest::qWaitFor([&] { return w.s.intTime <= before - 2; });
        });
        QVERIFY(opened);
        QCOMPARE(title, QStringLiteral("High Scores"));
        QVERIFY2(ticked, "the tick stood still behind the score window");
        QVERIFY(w.s.timGame.Enabled);
    }

    // Ctrl+C opens the level select, which halts the game while it is open.
    void ctrlCOpensTheLevelSelect()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.s.timGame.Enabled = true;
        w.window.sync();

        QString title;
        bool halted = false;
        const auto ctrlC = [&] { QTest::keyClick(&w.window, Qt::Key_C, Qt::ControlModifier); };
        const bool opened = whileModal<FrmCheat>(ctrlC, [&](FrmCheat& cheat) {
            title = cheat.windowTitle();
            const Integer before = w.s.intTime;
            QTest::qWait(TwoTicks);
            halted = !w.s.timGame.Enabled && w.s.intTime == before;
        });
        QVERIFY(opened);
        QCOMPARE(title, QStringLiteral("Cheat"));
        QVERIFY(halted);
    }

    // Ctrl+Q ends the program at once: the event loop ends with status 0,
    // the window closes and no tick runs any more.
    void ctrlQEndsTheProgram()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.s.timGame.Enabled = true;
        w.window.sync();

        QTimer::singleShot(0, [&] { QTest::keyClick(&w.window, Qt::Key_Q, Qt::ControlModifier); });
        // Should Exit fail to end the loop, this ends it with another status.
        QTimer::singleShot(5000, [] { QApplication::exit(99); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!w.window.isVisible());

        const Integer after = w.s.intTime;
        QTest::qWait(TwoTicks);
        QCOMPARE(w.s.intTime, after);
    }

    // Pause on the bar decides on the tick, not on the caption: it stops a
    // running tick and starts a stopped one, and the caption and the bomb's
    // drag mode follow. The last row is the game after the level select was
    // closed with its close box: stopped, though the caption reads "&Pause".
    void pauseTogglesTheTick_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("captionBefore");
        QTest::addColumn<QString>("captionAfter");
        QTest::addColumn<int>("dragModeAfter");

        QTest::newRow("running") << true << "&Pause"
                                 << "Un&Pause" << dragmode::Manual;
        QTest::newRow("paused") << false << "Un&Pause"
                                << "&Pause" << dragmode::Automatic;
        QTest::newRow("halted by the level select") << false << "&Pause"
                                                    << "&Pause" << dragmode::Automatic;
    }
    void pauseTogglesTheTick()
    {
        QFETCH(bool, running);
        QFETCH(QString, captionBefore);
        QFETCH(QString, captionAfter);
        QFETCH(int, dragModeAfter);
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.s.timGame.Enabled = running;
        w.s.mnuPauseCaption = captionBefore.toStdString();
        w.s.picBombDragMode = running ? dragmode::Automatic : dragmode::Manual;
        w.window.sync();
        QCOMPARE(w.window.pauseAction()->text(), captionBefore);

        clickOnBar(w.window, w.window.pauseAction());

        QCOMPARE(w.window.pauseAction()->text(), captionAfter);
        QCOMPARE(w.s.picBombDragMode, dragModeAfter);
        const Integer before = w.s.intTime;
        if (running) {
            QTest::qWait(TwoTicks);
            QCOMPARE(w.s.intTime, before);
        } else {
            QTRY_VERIFY(w.s.intTime < before);
        }
    }
};

WINDOW_TEST_MAIN(MenuWindow)
#include "window_menu.moc"
