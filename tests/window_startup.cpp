#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "shell/frm_game.h"
#include "shell/frm_splash.h"
#include "shell/mod_start.h"
#include "shell/playfield_view.h"
#include "support/play_folder.h"

namespace {

template <class W>
W* topLevel()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<W*>(w); found && found->isVisible())
            return found;
    return nullptr;
}

// Runs check once the condition holds (within a few seconds), from inside
// whatever event loop the program is in.
void when(std::function<bool()> condition, std::function<void()> check)
{
    auto* timer = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (!condition() && started->elapsed() < 5000)
            return;
        timer->stop();
        timer->deleteLater();
        check();
    });
    timer->start(10);
}

QStringList menuTexts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (QAction* a : actions)
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text() + '|' + a->shortcut().toString());
    return texts;
}

} // namespace

class WindowStartup : public QObject {
    Q_OBJECT

private slots:
    // The splash comes alone: no main window, no tick, no score file opened.
    // A click on its picture opens the game window with its design.
    void splashFirstThenGame()
    {
        PlayFolder folder;
        bool splashWasAlone = false;
        bool scoresUntouched = false;
        QSize client;
        QString title, caption;
        QStringList bar, file, help;

        when([] { return topLevel<FrmSplash>() != nullptr; }, [&] {
            FrmSplash* splash = topLevel<FrmSplash>();
            splashWasAlone = topLevel<FrmGame>() == nullptr && splash->windowTitle() == "Welcome!"
                && splash->size() == QSize(439, 278);
            scoresUntouched = !QFile::exists(folder.file("Scores.dat"));
            QWidget* picture = splash->childAt(100, 100);
            QTest::mouseClick(picture, Qt::LeftButton);
            when([] { return topLevel<FrmGame>() != nullptr; }, [&] {
                FrmGame* game = topLevel<FrmGame>();
                title = game->windowTitle();
                client = game->centralWidget()->size();
                bar = menuTexts(game->menuBar()->actions());
                file = menuTexts(game->menuBar()->actions()[0]->menu()->actions());
                help = menuTexts(game->menuBar()->actions()[2]->menu()->actions());
                QApplication::exit(0);
            });
        });
        QCOMPARE(Main(), 0);

        QVERIFY(splashWasAlone);
        QVERIFY(scoresUntouched);
        QCOMPARE(title, QString("Skitterfall"));
        QCOMPARE(client, QSize(433, 273));
        QCOMPARE(bar, (QStringList{"&File|", "&Pause|", "&Help|"}));
        QCOMPARE(file, (QStringList{"&View Scores|Ctrl+V", "E&xit|Ctrl+Q"}));
        QCOMPARE(help, (QStringList{"&Help|F1", "&About|", "-", "&Cheat!|Ctrl+C"}));
    }

    // Closing the splash with its close box starts the game just the same.
    void closeBoxOpensGame()
    {
        PlayFolder folder;
        bool gameShown = false;
        when([] { return topLevel<FrmSplash>() != nullptr; }, [&] {
            topLevel<FrmSplash>()->close();
            when([] { return topLevel<FrmGame>() != nullptr; }, [&] {
                gameShown = topLevel<FrmGame>() != nullptr;
                QApplication::exit(0);
            });
        });
        QCOMPARE(Main(), 0);
        QVERIFY(gameShown);
    }
};

QTEST_MAIN(WindowStartup)
#include "window_startup.moc"
