// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QProcess>

#include <cstdio>

#include "shell/playfield_view.h"
#include "support/game_window.h"
#include "support/message_box_look.h"
#include "support/while_modal.h"

namespace {

const char* const ErringTick = "--erring-tick";

// In a process of its own, as the box ends the program when it closes: a
// tick at a level whose bug step overflows, after the tick has written its
// captions. Prints what the error box and the playfield behind it showed.
int runErringTick(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QtPictures pictures;
    GameWindow g(pictures);
    g.s.intLevel = 3257;
    g.s.intTime = 100;
    g.placeEnemy(0, kind::Bug, 5000, 2550);
    whileModal<MessageBox>([&] { g.window.run([&] { g.game.timGame_Timer(); }); },
        [&](MessageBox& box) {
            // What a playfield drawn afresh from the state shows.
            PlayfieldView current(g.s);
            const bool shown = g.window.playfield()->grab().toImage() == current.grab().toImage();
            std::printf("caption %s\n", g.s.lblTimeCaption.c_str());
            std::printf("playfield %s\n", shown ? "current" : "stale");
            std::printf("box %s|%s\n", qPrintable(box.windowTitle()), qPrintable(box.text()));
            std::printf("look %s\n", qPrintable(messageBoxMisfit(box)));
            std::fflush(stdout);
        });
    std::printf("the program went on after its error box\n");
    return 0;
}

} // namespace

// An error that no handler ignores, met in a tick: the runtime's error box,
// which looks as the game's own boxes do, comes over the playfield as the
// tick left it, and closing the box ends the program with a failure status.
class ErrorBox : public QObject {
    Q_OBJECT

private slots:
    void comesOverTheStateTheTickLeft()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ErringTick)});
        QVERIFY(child.waitForFinished(30000));
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
        QCOMPARE(out,
            QStringLiteral("caption Time =  99\n"
                           "playfield current\n"
                           "box Skitterfall|Run-time error '6':\n\nOverflow\n"
                           "look \n"));
    }
};

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[argc - 1], ErringTick) == 0)
        return runErringTick(argc, argv);
    QApplication app(argc, argv);
    ErrorBox test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_error_box.moc"
