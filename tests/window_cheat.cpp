// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include "shell/frm_cheat.h"
#include "support/compare_state.h"
#include "support/scripted_game.h"
#include "support/window_active.h"
#include "support/window_test_main.h"

namespace {

struct Controls {
    FrmCheat* dialog = nullptr;
    QLabel* lblInfo = nullptr;
    QLineEdit* txtCheat = nullptr;
    QPushButton* cmdOK = nullptr;
};

// Opens the dialog as the Cheat command does and runs script while it is
// open. A dialog the script leaves open is closed with its close box, so a
// failing check cannot leave the test waiting. Returns whether the script ran.
bool whileOpen(ScriptedGame& g, const std::function<void(const Controls&)>& script)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FrmCheat*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        ran = true;
        const Controls c{dialog, dialog->findChild<QLabel*>(QStringLiteral("lblInfo")),
            dialog->findChild<QLineEdit*>(QStringLiteral("txtCheat")),
            dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))};
        if (c.lblInfo && c.txtCheat && c.cmdOK)
            script(c);
        else
            QTest::qFail("the dialog lacks lblInfo, txtCheat or cmdOK", __FILE__, __LINE__);
        if (dialog->isVisible())
            dialog->close();
    });
    FrmCheat::showModal(g.game.levelSelect(), nullptr);
    return ran;
}

void press(const Controls& c, const QString& how)
{
    if (how == QLatin1String("click"))
        QTest::mouseClick(c.cmdOK, Qt::LeftButton);
    else
        QTest::keyClick(c.txtCheat, how == QLatin1String("Enter") ? Qt::Key_Enter : Qt::Key_Return);
}

} // namespace

class CheatWindow : public QObject {
    Q_OBJECT

private slots:
    // The dialog as it opens: its caption and size, its three controls where
    // they belong, an empty text box with the focus, OK as the default
    // button, no taskbar button; and the game halted behind it.
    void opensLaidOutWithTheFocusInTheTextBox()
    {
        ScriptedGame g;
        g.started();
        const bool ran = whileOpen(g, [&](const Controls& c) {
            QCOMPARE(c.dialog->windowTitle(), QStringLiteral("Cheat"));
            QCOMPARE(c.dialog->size(), QSize(177, 49));
            QCOMPARE(c.dialog->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
            QVERIFY(!(c.dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

            QCOMPARE(c.lblInfo->geometry(), QRect(8, 8, 121, 17));
            QCOMPARE(c.lblInfo->text(), QStringLiteral("Enter a level number..."));
            QVERIFY(c.lblInfo->autoFillBackground());
            QCOMPARE(c.lblInfo->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));

            QCOMPARE(c.txtCheat->geometry(), QRect(128, 8, 41, 19));
            QCOMPARE(c.txtCheat->maxLength(), 2);
            QVERIFY(c.txtCheat->text().isEmpty());

            QCOMPARE(c.cmdOK->geometry(), QRect(8, 24, 161, 17));
            QCOMPARE(c.cmdOK->text(), QStringLiteral("OK"));
            QVERIFY(c.cmdOK->isDefault());

            QVERIFY(waitForActive(c.dialog));
            QCOMPARE(QApplication::focusWidget(), c.txtCheat);
            QCOMPARE(c.txtCheat->nextInFocusChain(), c.cmdOK);

            QVERIFY(!g.s.timGame.Enabled);
        });
        QVERIFY(ran);
    }

    // Only two characters fit: a third is not taken.
    void takesNoThirdCharacter()
    {
        ScriptedGame g;
        g.started();
        const bool ran = whileOpen(g, [&](const Controls& c) {
            QTest::keyClicks(c.txtCheat, QStringLiteral("123"));
            QCOMPARE(c.txtCheat->text(), QStringLiteral("12"));
        });
        QVERIFY(ran);
    }

    // OK with a number closes the dialog and hands the level to the
    // main window's timCheat, whose run then sets the level up.
    void okWithANumberClosesAndApplies_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Return") << "Return";
        QTest::newRow("keypad Enter") << "Enter";
        QTest::newRow("click") << "click";
    }
    void okWithANumberClosesAndApplies()
    {
        QFETCH(QString, how);
        ScriptedGame g;
        g.started();
        const bool ran = whileOpen(g, [&](const Controls& c) {
            QTest::keyClicks(c.txtCheat, QStringLiteral("12"));
            press(c, how);
            QVERIFY(!c.dialog->isVisible());
        });
        QVERIFY(ran);
        QVERIFY(g.s.timCheat.Enabled);
        QCOMPARE(QString::fromStdString(g.s.fraGameCaption.english()), QStringLiteral("Level  12"));

        g.game.timCheat_Timer();
        QCOMPARE(g.s.intLevel.value(), 12);
        QCOMPARE(g.s.intTime.value(), 150);
        QVERIFY(g.s.timGame.Enabled);
    }

    // OK with text that is no number keeps the dialog open with the text
    // selected and focused, so typing replaces it; the corrected level then
    // goes through.
    void okWithNoNumberKeepsTheTextForCorrection_data() { okWithANumberClosesAndApplies_data(); }
    void okWithNoNumberKeepsTheTextForCorrection()
    {
        QFETCH(QString, how);
        ScriptedGame g;
        g.started();
        g.game.frmCheat_Load();
        const GameState open = g.s;
        const bool ran = whileOpen(g, [&](const Controls& c) {
            QVERIFY(waitForActive(c.dialog));
            QTest::keyClicks(c.txtCheat, QStringLiteral("a"));
            press(c, how);
            QVERIFY(c.dialog->isVisible());
            COMPARE_STATE(g.s, open);
            QCOMPARE(c.txtCheat->selectedText(), QStringLiteral("a"));
            QCOMPARE(QApplication::focusWidget(), c.txtCheat);

            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
            QCOMPARE(c.txtCheat->text(), QStringLiteral("7"));
            QTest::keyClick(c.txtCheat, Qt::Key_Return);
            QVERIFY(!c.dialog->isVisible());
        });
        QVERIFY(ran);
        g.game.timCheat_Timer();
        QCOMPARE(g.s.intLevel.value(), 7);
    }

    // Escape does what the close box does: the dialog closes and applies
    // nothing, leaving the game halted. Both ways are checked alike.
    void escapeAndTheCloseBoxApplyNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close box") << false;
    }
    void escapeAndTheCloseBoxApplyNothing()
    {
        QFETCH(bool, escape);
        ScriptedGame g;
        g.started();
        g.game.frmCheat_Load();
        const GameState open = g.s;
        bool closed = false;
        const bool ran = whileOpen(g, [&](const Controls& c) {
            QTest::keyClicks(c.txtCheat, QStringLiteral("12"));
            if (escape)
                QTest::keyClick(c.txtCheat, Qt::Key_Escape);
            else
                c.dialog->close();
            closed = !c.dialog->isVisible();
        });
        QVERIFY(ran);
        QVERIFY(closed);
        COMPARE_STATE(g.s, open);
        QVERIFY(!g.s.timGame.Enabled);
        QVERIFY(!g.s.timCheat.Enabled);
    }
};

WINDOW_TEST_MAIN(CheatWindow)
#include "window_cheat.moc"
