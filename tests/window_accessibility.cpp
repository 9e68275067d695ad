// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <vector>

#include "game/score_window.h"
#include "shell/accessible_windows.h"
#include "shell/frm_cheat.h"
#include "shell/frm_scores.h"
#include "shell/frm_splash.h"
#include "shell/playfield_view.h"
#include "support/game_window.h"
#include "support/score_table.h"
#include "support/scripted_game.h"
#include "support/while_modal.h"
#include "support/window_active.h"
#include "support/window_test_main.h"

namespace {

QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// What a reader gets of an object, in one line that a failure prints whole:
// role, name and, when it has one, its text.
QString reading(QAccessibleInterface* iface)
{
    if (!iface)
        return QStringLiteral("(none)");
    QString line = QStringLiteral("%1 '%2'").arg(int(iface->role())).arg(iface->text(QAccessible::Name));
    if (QAccessibleTextInterface* text = iface->textInterface())
        line += QStringLiteral(" text '%1'").arg(text->text(0, text->characterCount()));
    return line;
}

QString staticText(const QString& words)
{
    return QStringLiteral("%1 '%2' text '%2'").arg(int(QAccessible::StaticText)).arg(words);
}

QStringList childReadings(QAccessibleInterface* iface)
{
    QStringList readings;
    for (int i = 0; i < iface->childCount(); ++i)
        readings << reading(iface->child(i));
    return readings;
}

// Each child knows its parent and its own place among the children, as a
// reader walking the tree up and down relies on.
void checkTreeLinks(QAccessibleInterface* iface)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        QVERIFY2(child && child->isValid(), qPrintable(QStringLiteral("child %1 of %2").arg(i).arg(reading(iface))));
        QCOMPARE(child->parent(), iface);
        QCOMPARE(iface->indexOfChild(child), i);
    }
}

// The events that reach a screen reader, while the test records them, and
// what they announce: a notification that shows where Qt has no
// announcements, each with whether it interrupts.
std::vector<std::pair<QAccessible::Event, QAccessibleInterface*>> events;
QStringList told;
void recordEvent(QAccessibleEvent* event)
{
    events.emplace_back(event->type(), event->accessibleInterface());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        const auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
        const bool assertive = announcement->politeness() == QAccessible::AnnouncementPoliteness::Assertive;
        told << announcement->message() + (assertive ? QStringLiteral(" (at once)") : QString());
    }
#else
    if (event->type() == QAccessible::ObjectShow && event->accessibleInterface()->role() == QAccessible::Notification)
        told << event->accessibleInterface()->text(QAccessible::Name);
#endif
}

// How a reader is told of a loss: at once, where Qt says how.
QString atOnce(const QString& words)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return words + QStringLiteral(" (at once)");
#else
    return words;
#endif
}

// The kinds of the recorded events an object sent, in order.
QList<QAccessible::Event> eventsFor(QAccessibleInterface* iface)
{
    QList<QAccessible::Event> sent;
    for (const auto& [type, source] : events)
        if (source == iface)
            sent << type;
    return sent;
}

// Qt sends events on to a screen reader only while one listens, and the
// offscreen platform has no bridge to one at all: the events are checked
// where the test runs under an accessibility bus that Qt is told to serve
// (QT_LINUX_ACCESSIBILITY_ALWAYS_ON), on X11 or Wayland.
bool readerListens()
{
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        return false;
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
}

const QByteArray Table = "\"Ann\",12,85\r\n\"Bo\",3,140\r\n\"\",2,0\r\n\"Neg\",-3,-1\r\n\"Zo\",0,0\r\n";

} // namespace

class AccessibilityWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installAccessibleWindows(); }
    void init()
    {
        events.clear();
        told.clear();
    }
    void cleanup() { QAccessible::installUpdateHandler(nullptr); }

    // The main window's controls as a reader finds them: the playfield and
    // the bomb are named graphics whose descriptions say what they are and
    // how the bomb is dragged; the playfield holds the level and the time as
    // static text, with the very words it shows, each where it is painted.
    void mainWindowControlsAreNamedAndDescribed_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("described");
        QTest::newRow("playfield") << "playfield" << "Playfield" << QStringList{"man", "bugs", "bomb"};
        QTest::newRow("bomb") << "bomb" << "Bomb" << QStringList{"drag", "pointer", "finger", "arrow key"};
    }
    void mainWindowControlsAreNamedAndDescribed()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QStringList, described);
        ScriptedPictures pictures;
        GameWindow w(pictures);
        QWidget* widget = control == "bomb" ? static_cast<QWidget*>(w.window.bomb()) : w.window.playfield();
        QAccessibleInterface* iface = accessible(widget);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Graphic);
        QCOMPARE(iface->text(QAccessible::Name), name);
        const QString description = iface->text(QAccessible::Description);
        for (const QString& words : described)
            QVERIFY2(description.contains(words, Qt::CaseInsensitive), qPrintable(description));
        // Found where it shows, inside the main window.
        QCOMPARE(iface->rect(), QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
        QAccessibleInterface* client = accessible(w.window.centralWidget());
        QCOMPARE(iface->parent(), client);
        QCOMPARE(client->childAt(iface->rect().center().x(), iface->rect().center().y()), iface);
        checkTreeLinks(iface);
    }

    // The level and the time read as the playfield shows them after each
    // tick and each jump, and lie where they are painted, the level on the
    // frame's top edge and the time below it.
    void levelAndTimeReadAsShown()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        QAccessibleInterface* playfield = accessible(w.window.playfield());
        QVERIFY(playfield);
        QCOMPARE(playfield->childCount(), 2);
        checkTreeLinks(playfield);

        w.window.run([&] { w.game.timGame_Timer(); });
        QCOMPARE(childReadings(playfield), (QStringList{staticText("Level  1"), staticText("Time =  59")}));
        w.window.run([&] { w.game.timGame_Timer(); });
        QCOMPARE(reading(playfield->child(1)), staticText("Time =  58"));
        w.s.fraGameCaption = {texts::Level, " 12"};
        w.window.sync();
        QCOMPARE(reading(playfield->child(0)), staticText("Level  12"));

        const QRect frame = playfield->rect();
        const QRect level = playfield->child(0)->rect();
        const QRect time = playfield->child(1)->rect();
        QVERIFY2(frame.contains(level) && frame.contains(time), "a text lies outside the playfield");
        QCOMPARE(level.top(), frame.top());
        QVERIFY(time.top() >= level.bottom());
        QCOMPARE(playfield->childAt(time.center().x(), time.center().y()), playfield->child(1));
        QVERIFY(playfield->child(0)->state().readOnly);
    }

    // A reader hears of each new level once, as the playfield shows it,
    // whether the tick brought it (after the box that welcomes the player)
    // or the level select, and is told it as an announcement, which a reader
    // speaks wherever its focus is; so is a boss wave, and, at once, a loss.
    // The ticks in between, whose time changes every 0.3 s, say nothing.
    void aNewLevelIsToldOnceAndATickNever_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("levelEvents");
        QTest::addColumn<QStringList>("announced");
        QTest::newRow("ticks in one level") << "ticks" << 0 << QStringList();
        QTest::newRow("the tick's next level") << "next level" << 1 << QStringList{"Level 2"};
        QTest::newRow("the level select") << "level select" << 1 << QStringList{"Level 5"};
        QTest::newRow("a boss wave") << "boss wave" << 1 << QStringList{"Level 10: a boss wave!"};
        QTest::newRow("a loss") << "loss" << 0 << QStringList{atOnce("An enemy got you! Game over.")};
    }
    void aNewLevelIsToldOnceAndATickNever()
    {
        QFETCH(QString, how);
        QFETCH(int, levelEvents);
        QFETCH(QStringList, announced);
        if (!readerListens())
            QSKIP("no screen reader's bridge listens on this platform: see readerListens()");
        ScriptedPictures pictures;
        GameWindow w(pictures);
        QAccessibleInterface* playfield = accessible(w.window.playfield());
        auto tick = [&] { w.window.run([&] { w.game.timGame_Timer(); }); };
        tick();
        QAccessible::installUpdateHandler(recordEvent);
        events.clear();

        if (how == "next level") {
            w.s.intTime = 1;
            // The tick opens the box that welcomes the player to the level.
            QVERIFY(whileModal<QDialog>(tick, [](QDialog&) { }));
        } else if (how == "level select" || how == "boss wave") {
            w.window.run([&] {
                w.game.frmCheat_Load();
                QVERIFY(w.game.frmCheat_cmdOK_Click(how == "level select" ? "5" : "10"));
            });
            w.window.run([&] { w.game.timCheat_Timer(); });
        } else if (how == "loss") {
            QVERIFY(whileModal<QDialog>(
                [&] { w.forms.MsgBox("An enemy got you! Game over.", "YOU LOSE!!!"); }, [](QDialog&) {}));
        }
        for (int i = 0; i < 3; ++i)
            tick();
        QCOMPARE(told, announced);

        QCOMPARE(eventsFor(playfield->child(0)), QList<QAccessible::Event>(levelEvents, QAccessible::NameChanged));
        QCOMPARE(eventsFor(playfield->child(1)), QList<QAccessible::Event>());
        QCOMPARE(eventsFor(playfield), QList<QAccessible::Event>());
    }

    // Once a dialog over the main window has closed and the window is
    // active again, a reader is told that the window has the focus, so that
    // its focus leaves the dialog's controls, which are gone.
    void theFocusComesBackToTheWindow()
    {
        if (!readerListens())
            QSKIP("no screen reader's bridge listens on this platform: see readerListens()");
        ScriptedPictures pictures;
        GameWindow w(pictures);
        QAccessible::installUpdateHandler(recordEvent);
        QVERIFY(whileModal<QDialog>([&] { w.forms.MsgBox("Welcome to level 2", "Congrats!"); },
            [](QDialog& box) {
                QVERIFY(waitForActive(&box));
                events.clear();
            }));
        // As a window manager gives it back.
        w.window.activateWindow();
        QVERIFY(waitForActive(&w.window));
        QVERIFY2(QTest::qWaitFor([&] { return eventsFor(accessible(&w.window)).contains(QAccessible::Focus); }),
            "no focus event came from the main window");
    }

    // The splash's picture is a graphic named by its title, with "Click to
    // start" as a text of its own where the picture shows it, along its
    // foot, while it shows; the window says how to start.
    void splashSaysClickToStart()
    {
        FrmSplash splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QAccessibleInterface* window = accessible(&splash);
        QVERIFY(window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Welcome!"));
        QVERIFY2(window->text(QAccessible::Description).contains(QLatin1String("Enter")),
            qPrintable(window->text(QAccessible::Description)));
        QCOMPARE(window->childCount(), 1);
        QAccessibleInterface* picture = window->child(0);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Skitterfall"));
        QCOMPARE(childReadings(picture), QStringList{staticText("Click to start")});
        checkTreeLinks(picture);

        const QRect shown(splash.mapToGlobal(QPoint(0, 0)), splash.size());
        const QRect prompt = picture->child(0)->rect();
        QVERIFY2(shown.contains(prompt), "the prompt lies outside the window");
        // Across the picture, inside the box's two-pixel border, down to the window's foot.
        QCOMPARE(prompt.left(), shown.left() + 2);
        QCOMPARE(prompt.right(), shown.right());
        QCOMPARE(prompt.bottom(), shown.bottom());
        QVERIFY2(prompt.top() > shown.center().y(), "the prompt is not at the picture's foot");

        // Shown while the splash is, and no longer once it is hidden, so a
        // reader's review of the screen leaves it out.
        QVERIFY(!picture->child(0)->state().invisible);
        splash.hide();
        QVERIFY(picture->state().invisible);
        QVERIFY(picture->child(0)->state().invisible);
    }

    // The level select's text box is named by its label, which a reader
    // also finds as the box's label.
    void levelSelectFieldIsNamedByItsLabel()
    {
        ScriptedGame g;
        g.started();
        const bool ran = whileModal<FrmCheat>([&] { FrmCheat::showModal(g.game.levelSelect(), nullptr); },
            [](FrmCheat& dialog) {
                auto* txtCheat = dialog.findChild<QLineEdit*>(QStringLiteral("txtCheat"));
                auto* lblInfo = dialog.findChild<QLabel*>(QStringLiteral("lblInfo"));
                QVERIFY(txtCheat && lblInfo);
                QAccessibleInterface* field = accessible(txtCheat);
                QCOMPARE(field->role(), QAccessible::EditableText);
                QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Enter a level number..."));
                const auto labels = field->relations(QAccessible::Label);
                QCOMPARE(labels.size(), 1);
                QCOMPARE(labels.first().first, accessible(lblInfo));
                // What the label shows stays as it was: no access key.
                QCOMPARE(lblInfo->text(), QStringLiteral("Enter a level number..."));
            });
        QVERIFY(ran);
    }

    // Each row of the score window reads as one line of place, name, level
    // and time, in place of its four labels; the header and the buttons
    // stay as they are. Erase's cleared rows read at once.
    void scoreRowsReadAsLines()
    {
        GameState s;
        MemoryFiles files;
        s.strFile = "Scores.dat";
        files.files[s.strFile] = Table.toStdString();
        FrmScores w(scoreWindow(s, files));
        w.Load();
        QAccessibleInterface* window = accessible(&w);
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Dialog);
        checkTreeLinks(window);
        const QString header = w.findChild<QLabel*>(QStringLiteral("lblTitle"))->text();
        const QString ok = QStringLiteral("%1 'OK'").arg(int(QAccessible::Button));
        const QString erase = QStringLiteral("%1 'Erase'").arg(int(QAccessible::Button));
        const QString title = QStringLiteral("%1 '%2'").arg(int(QAccessible::StaticText)).arg(header);
        QCOMPARE(childReadings(window),
            (QStringList{title, staticText("1. Ann, level 12, time 85"), staticText("2. Bo, level 3, time 140"),
                staticText("3. no name, level 2, time 0"), staticText("4. Neg, level -3, time -1"),
                staticText("5. Zo, level 0, time 0"), ok, erase}));

        // A row lies over its four labels.
        const std::array<const QLabel*, 4> labels = w.rowLabels(1);
        QCOMPARE(window->child(2)->rect().topLeft(), labels[0]->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(window->child(2)->rect().bottomRight(),
            labels[3]->mapToGlobal(QPoint(labels[3]->width() - 1, labels[3]->height() - 1)));

        w.findChild<QPushButton*>(QStringLiteral("cmdErase"))->click();
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(reading(window->child(i)), staticText(QStringLiteral("%1. no name, level 0, time 0").arg(i)));
    }

    // A name is read as typed, whatever it holds.
    void aNameIsReadAsTyped()
    {
        GameState s;
        MemoryFiles files;
        s.strFile = "Scores.dat";
        files.files[s.strFile] = "\"<b>%2</b> & Co\",7,70\r\n";
        FrmScores w(scoreWindow(s, files));
        w.Load();
        QCOMPARE(reading(accessible(&w)->child(1)), staticText("1. <b>%2</b> & Co, level 7, time 70"));
    }
};

WINDOW_TEST_MAIN(AccessibilityWindow)
#include "window_accessibility.moc"
