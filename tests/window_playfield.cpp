// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QPaintEngine>
#include <QPaintEvent>

#include "shell/playfield_view.h"
#include "support/game_window.h"
#include "support/window_test_main.h"

namespace {

const QColor EnemyBack(224, 224, 224);
const QColor BossBack(255, 255, 192);
const QColor Red(220, 0, 0);

// Collects the texts a widget draws when it is rendered onto it, and nothing
// else of what it paints.
class TextRecorder final : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : size_(size) { }
    QPaintEngine* paintEngine() const override { return &engine_; }
    const QStringList& texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        case PdmDepth: return 32;
        case PdmNumColors: return 0x7fffffff;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override { }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { }
        void drawPath(const QPainterPath&) override { }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return User; }

        QStringList texts;
    };

    QSize size_;
    mutable Engine engine_;
};

// Gathers what the playfield is asked to repaint.
class PaintSpy final : public QObject {
public:
    explicit PaintSpy(QWidget* watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            region += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
    int paints = 0;
    QRegion region;
};

// Makes every repaint the window still owes happen now: the update request
// that Qt would post to the window, sent at once, waiting on no clock.
void settle(QWidget& window)
{
    QCoreApplication::sendPostedEvents();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
}

} // namespace

class PlayfieldWindow : public QObject {
    Q_OBJECT

private slots:
    // A box lies at Left/15, Top/15 pixels and shows its picture from its
    // top-left corner, cut off at the box's edges, on the box's own colour
    // where the picture does not reach.
    void boxShowsItsPictureOnItsColour_data()
    {
        QTest::addColumn<bool>("boss");
        QTest::addColumn<QSize>("pictureSize");

        QTest::newRow("enemy, larger picture") << false << QSize(70, 50);
        QTest::newRow("enemy, smaller picture") << false << QSize(12, 7);
        QTest::newRow("enemy, no picture") << false << QSize();
        QTest::newRow("boss, larger picture") << true << QSize(45, 45);
        QTest::newRow("boss, smaller picture") << true << QSize(20, 9);
    }
    void boxShowsItsPictureOnItsColour()
    {
        QFETCH(bool, boss);
        QFETCH(QSize, pictureSize);
        ScriptedPictures pictures;
        GameWindow w(pictures);
        // Open sky, away from the captions, the man and the ground.
        const Single left = 3000, top = 1200;
        const Picture picture = pictureSize.isValid() ? solidPicture("bug.bmp", Red, pictureSize) : Picture{};
        if (boss) {
            w.s.picBoss[4].Picture = picture;
            w.placeBoss(4, left, top);
        } else {
            w.s.picBad[6].Picture = picture;
            w.placeEnemy(6, kind::Bug, left, top);
        }
        settle(w.window);
        const QImage shown = w.window.playfield()->grab().toImage();

        const QRect box = boss ? QRect(200, 80, 30, 30) : QRect(200, 80, 40, 20);
        const QRect drawn = QRect(box.topLeft(), pictureSize).intersected(box);
        const QColor back = boss ? BossBack : EnemyBack;
        for (int y = box.top() - 3; y <= box.bottom() + 3; ++y)
            for (int x = box.left() - 3; x <= box.right() + 3; ++x) {
                const QPoint p(x, y);
                const QColor colour = shown.pixelColor(p);
                if (drawn.contains(p))
                    QCOMPARE(colour, Red);
                else if (box.contains(p))
                    QCOMPARE(colour, back);
                else
                    QVERIFY2(colour != Red && colour != back, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
    }

    // Boxes parked at Left 8000 are out of sight, and the part of a box that
    // sticks out of the frame is cut off: no red shows beyond the frame.
    void nothingShowsBeyondTheFrame()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        for (int slot = 0; slot < playfield::EnemySlots; ++slot) {
            w.s.picBad[slot].Picture = solidPicture("bug.bmp", Red, {40, 20});
            w.placeEnemy(slot, kind::Bug, playfield::ParkedLeft, 300 * slot);
        }
        for (int slot = 0; slot < playfield::BossSlots; ++slot) {
            w.s.picBoss[slot].Picture = solidPicture("boss1.bmp", Red, {30, 30});
            w.placeBoss(slot, playfield::ParkedLeft, 300 * slot);
        }
        // Half out past the frame's right edge, at pixels 400..439.
        w.placeEnemy(0, kind::Bug, 6000, 1500);
        settle(w.window);

        const QImage shown = w.window.grab().toImage();
        const QRect frame(w.window.playfield()->mapTo(&w.window, QPoint(0, 0)), w.window.playfield()->size());
        int redInFrame = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixelColor(x, y) == Red) {
                    QVERIFY2(frame.contains(x, y), qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
                    ++redInFrame;
                }
        // Only the left 17 columns of the half-out box show.
        QCOMPARE(redInFrame, 17 * 20);
    }

    // After a tick the frame's caption and the time label show the level
    // and the ticks left.
    void captionsShowLevelAndTime()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.window.run([&] { w.game.timGame_Timer(); });
        QCOMPARE(w.s.lblTimeCaption.english(), std::string("Time =  59"));

        TextRecorder recorder(w.window.playfield()->size());
        w.window.playfield()->render(&recorder);
        QVERIFY2(recorder.texts().contains("Level  1"), qPrintable(recorder.texts().join('|')));
        QVERIFY2(recorder.texts().contains("Time =  59"), qPrintable(recorder.texts().join('|')));
    }

    // A sync repaints only the places of what changed: a moved box's old and
    // new places, a box whose picture changed, a caption that changed; and
    // nothing when nothing changed. Other boxes on the playfield stay as
    // they are.
    void syncRepaintsOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QRegion>("places");

        // Enemy slot 3 at (3000, 1200) lies at pixels (200, 80) 40 x 20.
        QTest::newRow("nothing") << "nothing" << QRegion();
        QTest::newRow("box moved left") << "move left" << (QRegion(200, 80, 40, 20) + QRegion(198, 80, 40, 20));
        QTest::newRow("box moved down and left")
            << "move diagonally" << (QRegion(200, 80, 40, 20) + QRegion(190, 100, 40, 20));
        QTest::newRow("box picture changed") << "picture" << QRegion(200, 80, 40, 20);
        // The time label at (120, 240) twips, 1215 x 255.
        QTest::newRow("time caption") << "time" << QRegion(8, 16, 81, 17);
    }
    void syncRepaintsOnlyWhatChanged()
    {
        QFETCH(QString, change);
        QFETCH(QRegion, places);
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.placeEnemy(3, kind::Bug, 3000, 1200);
        w.placeEnemy(4, kind::Fly, 4500, 600);
        w.placeBoss(0, 1500, 1500);
        settle(w.window);

        PaintSpy spy(w.window.playfield());
        if (change == "move left")
            w.s.picBad[3].Left = 2970;
        else if (change == "move diagonally") {
            w.s.picBad[3].Left = 2850;
            w.s.picBad[3].Top = 1500;
        } else if (change == "picture")
            w.s.picBad[3].Picture = solidPicture("explode.bmp", Red, {40, 30});
        else if (change == "time")
            w.s.lblTimeCaption = {texts::TimeLeft, " 58"};
        w.window.sync();
        settle(w.window);

        if (places.isEmpty()) {
            QCOMPARE(spy.paints, 0);
            return;
        }
        QVERIFY(spy.paints > 0);
        QVERIFY2((spy.region - places).isEmpty(), "a repaint reached beyond the places that changed");
        QVERIFY2((places - spy.region).isEmpty(), "a changed place was not repainted");
    }
};

WINDOW_TEST_MAIN(PlayfieldWindow)
#include "window_playfield.moc"
