// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include "game/score_window.h"
#include "support/game_window.h"
#include "support/while_modal.h"
#include "support/window_test_main.h"

// Every dialog and message box the game opens names the game window as the
// window it belongs to (its transient parent), so that a desktop keeps it
// over the game and places it there, as Wayland leaves it to the compositor.
class DialogParents : public QObject {
    Q_OBJECT

private slots:
    void everyDialogBelongsToTheGameWindow_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("message box") << "box";
        QTest::newRow("level select") << "cheat";
        QTest::newRow("name") << "name";
        QTest::newRow("scores") << "scores";
    }
    void everyDialogBelongsToTheGameWindow()
    {
        QFETCH(QString, dialog);
        ScriptedPictures pictures;
        GameWindow g(pictures);
        const std::function<void()> show = [&] {
            if (dialog == "box")
                g.window.run([&] { g.game.mnuHelpHelp_Click(); });
            else if (dialog == "cheat")
                g.forms.ShowCheat(g.game.levelSelect());
            else if (dialog == "name")
                static_cast<void>(g.forms.ShowName());
            else
                g.forms.ShowScores(scoreWindow(g.s, g.files));
        };
        const QWindow* parent = nullptr;
        QVERIFY(whileModal<QDialog>(show, [&](QDialog& shown) { parent = shown.windowHandle()->transientParent(); }));
        QVERIFY2(parent, "the dialog names no window it belongs to");
        QCOMPARE(parent, g.window.windowHandle());
    }
};

WINDOW_TEST_MAIN(DialogParents)
#include "window_dialog_parents.moc"
