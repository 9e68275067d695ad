// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QMessageBox>

#include "support/game_window.h"
#include "support/message_box_look.h"
#include "support/while_modal.h"

// Every message box of the game shows its whole title in a common title
// bar, keeps even margins round its text and has a plain OK button.
class MessageBoxes : public QObject {
    Q_OBJECT

private slots:
    void everyBoxFitsItsTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("congratulation") << "Congrats!";
        QTest::newRow("game over") << "YOU LOSE!!!";
        QTest::newRow("help") << "Help";
        QTest::newRow("about") << "About";
    }
    void everyBoxFitsItsTitle()
    {
        QFETCH(QString, title);
        ScriptedPictures pictures;
        GameWindow g(pictures);
        std::function<void()> show;
        if (title == "Congrats!") {
            // The last tick of level 1.
            g.s.intTime = 1;
            show = [&] { g.window.run([&] { g.game.timGame_Timer(); }); };
        } else if (title == "YOU LOSE!!!") {
            // The box alone: the tick goes on to the name and score windows.
            show = [&] { g.forms.MsgBox("An enemy got you! Game over.", "YOU LOSE!!!"); };
        } else {
            show = [&] {
                g.window.run([&] { title == "Help" ? g.game.mnuHelpHelp_Click() : g.game.mnuHelpAbout_Click(); });
            };
        }
        QString shownTitle, misfit;
        QVERIFY(whileModal<QMessageBox>(show, [&](QMessageBox& box) {
            shownTitle = box.windowTitle();
            misfit = messageBoxMisfit(box);
        }));
        QCOMPARE(shownTitle, title);
        QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
    }
};

QTEST_MAIN(MessageBoxes)
#include "window_message_boxes.moc"
