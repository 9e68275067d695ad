// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QProcess>
#include <QPushButton>

#include <cstdio>
#include <new>
#include <stdexcept>

#include "runtime/qt/form_palette.h"
#include "shell/frm_scores.h"
#include "shell/playfield_view.h"
#include "support/game_window.h"
#include "support/message_box_look.h"
#include "support/while_modal.h"
#include "support/window_test_main.h"

namespace {

const char* const ErringTick = "--erring-tick";
const char* const Throwing = "--throwing";

// In a process of its own, as the box ends the program when it closes: a
// tick at a level whose bug step overflows, after the tick has written its
// captions. Prints what the error box and the playfield behind it showed.
int runErringTick(int argc, char* argv[])
{
    QApplication app(argc, argv);
    useFormPalette();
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
            std::printf("caption %s\n", g.s.lblTimeCaption.english().c_str());
            std::printf("playfield %s\n", shown ? "current" : "stale");
            std::printf("box %s|%s\n", qPrintable(box.windowTitle()), qPrintable(box.text()));
            std::printf("look %s\n", qPrintable(messageBoxMisfit(box)));
            std::fflush(stdout);
        });
    std::printf("the program went on after its error box\n");
    return 0;
}

// Runs action once, as soon as a modal window of type W is open.
template <class W>
void whenOpen(const std::function<void(W&)>& action)
{
    auto* watch = new QTimer(qApp);
    watch->setInterval(10);
    QObject::connect(watch, &QTimer::timeout, [watch, action] {
        if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
            watch->deleteLater();
            watch->stop();
            action(*window);
        }
    });
    watch->start();
}

// In a process of its own: a service throws what the game's never raise,
// from a handler that Qt entered (`where`: the level select's timer, as it
// loads the new bosses, or the score window's Erase, as it writes) while the
// tick runs. Prints what the box showed and how often the tick ran behind it.
int runThrowing(int argc, char* argv[], const QString& where, const QString& what)
{
    QApplication app(argc, argv);
    useFormPalette();
    ScriptedPictures pictures;
    GameWindow g(pictures);
    const auto raise = [what](const std::string&) {
        if (what == QLatin1String("bad_alloc"))
            throw std::bad_alloc();
        if (what == QLatin1String("logic_error"))
            throw std::logic_error("scripted");
        throw 7;
    };
    whenOpen<MessageBox>([&](MessageBox& box) {
        const Integer before = g.s.intTime;
        QTest::qWait(3 * g.s.timGame.Interval);
        std::printf("box %s|%s\n", qPrintable(box.windowTitle()), qPrintable(box.text()));
        std::printf("ticks behind the box %d\n", before.value() - g.s.intTime.value());
        std::fflush(stdout);
        box.accept();
    });
    g.s.timGame.Enabled = true;
    if (where == QLatin1String("timer")) {
        pictures.onLoad = raise;
        g.s.fraGameCaption = {texts::Level, "10"};
        g.s.timCheat.Enabled = true;
        g.window.sync();
    } else {
        g.files.onWrite = raise;
        whenOpen<FrmScores>([](FrmScores& scores) {
            QTest::mouseClick(scores.findChild<QPushButton*>(QStringLiteral("cmdErase")), Qt::LeftButton);
        });
        g.window.run([&] { g.game.mnuFileView_Click(); });
    }
    QTimer::singleShot(10000, [] { QApplication::exit(0); });
    QApplication::exec();
    std::printf("no error box\n");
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

    // Any exception that reaches Qt from a handler, from a timer's or from a
    // dialog's button, ends the program as an error no handler ignores: the
    // runtime's error box with its number and text and a failure status,
    // with no tick behind the box; never an abort. Out of memory is the
    // runtime's error 7; whatever else is its Internal error, 51.
    void anyExceptionEndsWithTheErrorBox_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("box");
        const QString outOfMemory = QStringLiteral("Run-time error '7':\n\nOut of memory");
        const QString internal = QStringLiteral("Run-time error '51':\n\nInternal error");
        QTest::newRow("timer, out of memory") << "timer"
                                              << "bad_alloc" << outOfMemory;
        QTest::newRow("timer, standard exception") << "timer"
                                                   << "logic_error" << internal;
        QTest::newRow("timer, other exception") << "timer"
                                                << "int" << internal;
        QTest::newRow("dialog, out of memory") << "dialog"
                                               << "bad_alloc" << outOfMemory;
        QTest::newRow("dialog, standard exception") << "dialog"
                                                    << "logic_error" << internal;
    }
    void anyExceptionEndsWithTheErrorBox()
    {
        QFETCH(QString, where);
        QFETCH(QString, what);
        QFETCH(QString, box);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(Throwing), where, what});
        QVERIFY(child.waitForFinished(30000));
        const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
        QCOMPARE(out, QStringLiteral("box Skitterfall|") + box + QStringLiteral("\nticks behind the box 0\n"));
    }
};

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[argc - 1], ErringTick) == 0)
        return runErringTick(argc, argv);
    if (argc > 3 && qstrcmp(argv[argc - 3], Throwing) == 0)
        return runThrowing(argc - 2, argv, QString::fromLatin1(argv[argc - 2]), QString::fromLatin1(argv[argc - 1]));
    QApplication app(argc, argv);
    useFormPalette();
    ErrorBox test;
    return endWindowTest(QTest::qExec(&test, argc, argv));
}

#include "window_error_box.moc"
