#include <QtTest>

#include <QLabel>

#include "shell/playfield_view.h"
#include "support/game_window.h"

namespace {

// A point of the playfield given in twips, as the game places its boxes.
QPoint twips(int left, int top) { return {left / playfield::TwipsPerPixel, top / playfield::TwipsPerPixel}; }

} // namespace

class BombDragWindow : public QObject {
    Q_OBJECT

private slots:
    void enterAloneDestroysBug()
    {
        ScriptedPictures pictures;
        GameWindow w(pictures);
        w.placeEnemy(0, kind::Bug, 3000, 2550);

        w.pressBomb();
        w.moveTo(w.window.playfield(), twips(3000 + 150, 2550 + 150));

        QCOMPARE(w.s.intBadType[0], Integer(kind::Free));
        QCOMPARE(w.s.picBad[0].Picture.file, std::string("explode.bmp"));
        QVERIFY(w.s.timExplode.Enabled);
        QCOMPARE(pictures.loads, std::vector<std::string>{"explode.bmp"});
    }
};

QTEST_MAIN(BombDragWindow)
#include "window_bomb_drag.moc"
