// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QMenuBar>

#include "runtime/qt/form_palette.h"
#include "runtime/qt/form_style.h"
#include "shell/frm_splash.h"
#include "shell/playfield_view.h"
#include "support/game_window.h"
#include "support/window_test_main.h"

namespace {

// What a widget shows at one pixel per unit, painted as a plain screen's
// backing store would.
QImage plainImage(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

// What the widget shows on this screen.
QImage screenImage(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The first pixel of the area where the scaled image is not the plain one
// with each pixel doubled, or an empty text when it is.
QString firstUndoubledPixel(const QImage& plain, const QImage& scaled, QRect area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb want = plain.pixel(x, y);
                    const QRgb got = scaled.pixel(2 * x + dx, 2 * y + dy);
                    if (got != want)
                        return QStringLiteral("at (%1,%2)+(%3,%4): %5 instead of %6")
                            .arg(x)
                            .arg(y)
                            .arg(dx)
                            .arg(dy)
                            .arg(QColor(got).name(), QColor(want).name());
                }
    return {};
}

} // namespace

// The windows on a screen of twice the usual density: every window keeps its
// size in units, so its proportions, and every picture is drawn with each
// pixel doubled, as sharp as at the usual density.
class WindowScaling : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        game_ = std::make_unique<GameWindow>(pictures_);
        game_->s.picBad[0].Picture = pictures_.LoadPicture(SKITTERFALL_ASSETS "/bug.bmp");
        game_->placeEnemy(0, kind::Bug, 3000, 2550);
        game_->s.picBoss[0].Picture = pictures_.LoadPicture(SKITTERFALL_ASSETS "/boss1.bmp");
        game_->placeBoss(0, 1500, 1500);
        splash_ = std::make_unique<FrmSplash>();
        splash_->show();
        QVERIFY(QTest::qWaitForWindowExposed(splash_.get()));
    }

    // Each window is as many units large as at the usual density and fills
    // twice as many pixels each way.
    void windowsKeepTheirProportions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("units");
        QTest::newRow("game client area") << "game" << QSize(433, 273);
        QTest::newRow("splash") << "splash" << QSize(439, 278);
    }
    void windowsKeepTheirProportions()
    {
        QFETCH(QString, window);
        QFETCH(QSize, units);
        QWidget* widget = window == "game" ? game_->window.centralWidget() : static_cast<QWidget*>(splash_.get());
        QCOMPARE(widget->size(), units);
        QCOMPARE(screenImage(widget).size(), units * 2);
    }

    // A box with a picture in it, at twice the density, is the box at the
    // usual density with each pixel doubled: no smoothing blurs the edges.
    void picturesStaySharp_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QRect>("area");
        Box bug{3000, 2550, {}};
        Box boss{1500, 1500, {}};
        QTest::newRow("bug") << "playfield" << PlayfieldView::enemyRect(bug);
        QTest::newRow("boss") << "playfield" << PlayfieldView::bossRect(boss);
        QTest::newRow("man") << "playfield"
                             << pxRect(playfield::ManLeft, playfield::ManTop, playfield::ManSize, playfield::ManSize);
        QTest::newRow("bomb") << "bomb" << QRect(0, 0, 40, 40);
        QTest::newRow("splash") << "splash" << QRect(20, 20, 400, 240);
    }
    void picturesStaySharp()
    {
        QFETCH(QString, widget);
        QFETCH(QRect, area);
        QWidget* shown = widget == "playfield" ? static_cast<QWidget*>(game_->window.playfield())
            : widget == "bomb"                 ? static_cast<QWidget*>(game_->window.bomb())
                                               : static_cast<QWidget*>(splash_.get());
        const QImage plain = plainImage(shown);
        const QImage scaled = screenImage(shown);
        QCOMPARE(scaled.size(), plain.size() * 2);
        // A box of one colour would pass even when smoothed.
        QVERIFY2(
            plain.copy(area).convertToFormat(QImage::Format_Indexed8).colorCount() > 2, "the area shows no picture");
        const QString undoubled = firstUndoubledPixel(plain, scaled, area);
        QVERIFY2(undoubled.isEmpty(), qPrintable(undoubled));
    }

    void cleanupTestCase()
    {
        splash_.reset();
        game_.reset();
    }

private:
    QtPictures pictures_;
    std::unique_ptr<GameWindow> game_;
    std::unique_ptr<FrmSplash> splash_;
};

int main(int argc, char* argv[])
{
    // As a desktop set to twice the usual density does.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    useFormPalette();
    WindowScaling test;
    return endWindowTest(QTest::qExec(&test, argc, argv));
}

#include "window_scaling.moc"
