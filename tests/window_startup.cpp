// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "shell/frm_game.h"
#include "shell/frm_splash.h"
#include "shell/mod_start.h"
#include "shell/playfield_view.h"
#include "support/play_folder.h"
#include "support/window_test_main.h"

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

        when([] { return topLevel<FrmSplash>() != nullptr; },
            [&] {
                FrmSplash* splash = topLevel<FrmSplash>();
                splashWasAlone = topLevel<FrmGame>() == nullptr && splash->windowTitle() == "Welcome!"
                    && splash->size() == QSize(439, 278);
                scoresUntouched = !QFile::exists(folder.file("Scores.dat"));
                QWidget* picture = splash->childAt(100, 100);
                QTest::mouseClick(picture, Qt::LeftButton);
                when([] { return topLevel<FrmGame>() != nullptr; },
                    [&] {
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

    // Only a click closes the splash: the left button pressed and released
    // over it. Other buttons, a press alone and a press released off the
    // splash leave it up.
    void onlyALeftClickClosesTheSplash_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("closes");
        QTest::newRow("left click") << "press left, release left" << true;
        QTest::newRow("left press alone") << "press left" << false;
        QTest::newRow("right click") << "press right, release right" << false;
        QTest::newRow("middle click") << "press middle, release middle" << false;
        QTest::newRow("left released off the splash") << "press left, release left off" << false;
        QTest::newRow("released without a press") << "release left" << false;
        QTest::newRow("left click after a right press") << "press right, press left, release left" << true;
    }
    void onlyALeftClickClosesTheSplash()
    {
        QFETCH(QString, input);
        QFETCH(bool, closes);
        FrmSplash splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QWidget* picture = splash.childAt(100, 100);
        QVERIFY(picture);
        for (const QString& step : input.split(QStringLiteral(", "))) {
            const QStringList words = step.split(u' ');
            const Qt::MouseButton button = words[1] == "left" ? Qt::LeftButton
                : words[1] == "right"                         ? Qt::RightButton
                                                              : Qt::MiddleButton;
            // Off the splash: past its right edge, where the picture no longer shows.
            const QPoint at = words.size() > 2 ? QPoint(splash.width() + 1, 100) : QPoint(100, 100);
            if (words[0] == "press")
                QTest::mousePress(picture, button, {}, at);
            else
                QTest::mouseRelease(picture, button, {}, at);
        }
        QCOMPARE(splash.isVisible(), !closes);
        QCOMPARE(splash.result() == QDialog::Accepted, closes);
    }

    // The splash picture lies inside its box's two-pixel border and reaches
    // the foot of the window: the window's inside is the border and the
    // picture, with nothing of the background showing.
    void splashPictureFillsTheWindow()
    {
        FrmSplash splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QImage shown(splash.size(), QImage::Format_RGB32);
        splash.render(&shown);
        const QImage picture = QImage(QStringLiteral(":/pictures/splash.png")).convertToFormat(QImage::Format_RGB32);
        constexpr int Border = 2;
        QCOMPARE(picture.height() + Border, shown.height());
        for (int y = Border; y < shown.height(); ++y)
            for (int x = Border; x < shown.width(); ++x)
                if (shown.pixel(x, y) != picture.pixel(x - Border, y - Border))
                    QFAIL(qPrintable(QStringLiteral("(%1,%2) shows %3, not the picture's %4")
                            .arg(x)
                            .arg(y)
                            .arg(QColor(shown.pixel(x, y)).name(),
                                QColor(picture.pixel(x - Border, y - Border)).name())));
        // The border: two rows along the top, two columns down the left.
        const QRgb background = qRgb(255, 255, 255);
        for (int i = 0; i < Border; ++i) {
            for (int x = 0; x < shown.width(); ++x)
                QVERIFY2(shown.pixel(x, i) != background, "the border along the top has a gap");
            for (int y = 0; y < shown.height(); ++y)
                QVERIFY2(shown.pixel(i, y) != background, "the border down the left has a gap");
        }
    }

    // Enter, Space and Escape close the splash as a click does; other keys,
    // Tab and F1 among them, leave it up.
    void keysThatCloseTheSplash_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("a letter") << int(Qt::Key_A) << false;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false;
        QTest::newRow("F1") << int(Qt::Key_F1) << false;
        QTest::newRow("an arrow") << int(Qt::Key_Right) << false;
    }
    void keysThatCloseTheSplash()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        FrmSplash splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QTest::keyClick(&splash, Qt::Key(key));
        QCOMPARE(splash.isVisible(), !closes);
        QCOMPARE(splash.result() == QDialog::Accepted, closes);
    }

    // Enter, or the close box, closes the splash on the way into the game, as
    // Main runs it.
    void closedSplashOpensGame_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Enter") << false;
        QTest::newRow("close box") << true;
    }
    void closedSplashOpensGame()
    {
        QFETCH(bool, closeBox);
        PlayFolder folder;
        bool gameShown = false;
        when([] { return topLevel<FrmSplash>() != nullptr; },
            [&] {
                if (closeBox)
                    topLevel<FrmSplash>()->close();
                else
                    QTest::keyClick(topLevel<FrmSplash>(), Qt::Key_Return);
                when([] { return topLevel<FrmGame>() != nullptr; },
                    [&] {
                        gameShown = topLevel<FrmGame>() != nullptr;
                        QApplication::exit(0);
                    });
            });
        QCOMPARE(Main(), 0);
        QVERIFY(gameShown);
    }
};

WINDOW_TEST_MAIN(WindowStartup)
#include "window_startup.moc"
