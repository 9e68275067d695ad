// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QPushButton>
#include <QWindow>

#include "runtime/qt/message_box.h"
#include "support/game_window.h"
#include "support/message_box_look.h"
#include "support/while_modal.h"
#include "support/window_test_main.h"

// Every message box of the game shows its whole title in a common title
// bar, keeps even margins round its text and has a plain OK button. It is
// modal over the game window and names that window as its parent, so window
// managers and compositors keep it over the game.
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
        Qt::WindowModality modality = Qt::NonModal;
        QWindow* transientFor = nullptr;
        QVERIFY(whileModal<MessageBox>(show, [&](MessageBox& box) {
            shownTitle = box.windowTitle();
            misfit = messageBoxMisfit(box);
            modality = box.windowModality();
            transientFor = box.windowHandle()->transientParent();
        }));
        QCOMPARE(shownTitle, title);
        QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
        QCOMPARE(modality, Qt::ApplicationModal);
        QCOMPARE(transientFor, g.window.windowHandle());
    }

    // A text too long for one line of a box of a comfortable width, such as
    // an error naming a deep folder, is wrapped whole within the same margins.
    void aLongTextWraps()
    {
        const QString text = QStringLiteral("The play folder /home/player/") + QString(60, u'x')
            + QStringLiteral("/.local/share/skitterfall cannot be made: No space left on device");
        MessageBox box(MessageBox::Icon::Critical, QStringLiteral("Skitterfall"), text, nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.text(), text);
        QVERIFY2(box.frameGeometry().width() <= box.screen()->availableGeometry().width(),
            qPrintable(QString::number(box.width())));
        QVERIFY(box.textLabel()->height() > 2 * box.textLabel()->fontMetrics().height());
        const QString misfit = messageBoxMisfit(box);
        QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
    }

    // Every way out of the box a player has closes it, Escape too, which
    // the game's other dialogs ignore.
    void dismissedAsThePlayerLikes_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Return") << "Return";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close box") << "close box";
    }
    void dismissedAsThePlayerLikes()
    {
        QFETCH(QString, how);
        ScriptedPictures pictures;
        GameWindow g(pictures);
        bool closed = false;
        QVERIFY(whileModal<MessageBox>([&] { g.forms.MsgBox("Welcome to level  2", "Congrats!"); },
            [&](MessageBox& box) {
                QWidget* focus = box.focusWidget();
                if (how == "OK")
                    QTest::mouseClick(box.okButton(), Qt::LeftButton);
                else if (how == "close box")
                    box.close();
                else
                    QTest::keyClick(focus,
                        how == "Return"      ? Qt::Key_Return
                            : how == "Enter" ? Qt::Key_Enter
                                             : Qt::Key_Escape);
                closed = !box.isVisible();
            }));
        QVERIFY(closed);
    }
};

WINDOW_TEST_MAIN(MessageBoxes)
#include "window_message_boxes.moc"
