// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include "game/drag_rule.h"

namespace {

// Three enemies on the ground and nothing else on the playfield: A in slot 0
// covers pixels 200..239, B in slot 1 240..279 and C in slot 2 320..359, all
// 170..189; a boss in slot 4 covers 100..129, 60..89.
GameState field()
{
    GameState s;
    for (int i = 0; i < playfield::EnemySlots; ++i)
        s.picBad[i].Left = playfield::ParkedLeft;
    for (int i = 0; i < playfield::BossSlots; ++i)
        s.picBoss[i].Left = playfield::ParkedLeft;
    const Single lefts[] = {3000, 3600, 4800};
    for (int i = 0; i < 3; ++i) {
        s.picBad[i].Left = lefts[i];
        s.picBad[i].Top = 2550;
    }
    s.picBoss[4].Left = 1500;
    s.picBoss[4].Top = 900;
    return s;
}

PixelPoint pointNamed(const QString& name)
{
    static const QHash<QString, PixelPoint> points{{"a", {210, 180}}, {"a2", {230, 175}}, {"b", {250, 180}},
        {"c", {330, 180}}, {"boss", {110, 70}}, {"sky", {200, 100}}, {"past the frame", {500, 180}}};
    return points.value(name);
}

QString named(BoxRef box)
{
    return box.boss ? QStringLiteral("boss%1").arg(box.index) : QString(QChar(u'A' + box.index));
}

// What each move runs, one move a group: "A; A B" is A entered, then A left
// and B entered.
QString hitsOf(const std::vector<std::vector<BoxRef>>& moves)
{
    QStringList groups;
    for (const auto& hits : moves) {
        QStringList names;
        for (BoxRef box : hits)
            names << named(box);
        groups << names.join(u' ');
    }
    return groups.join(QStringLiteral("; "));
}

} // namespace

class DragRuleTest : public QObject {
    Q_OBJECT

private slots:
    // Each move runs the drag-over of the box it leaves, then that of the box
    // it is over: entering is one event, each move within a box one more, and
    // leaving one more. A move from one box straight into the next, or past
    // a box in one jump, runs the two boxes at its ends and nothing between.
    void everyMoveRunsWhatItLeavesThenWhatItIsOver_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("hits");

        QTest::newRow("entering") << QStringList{"sky", "a"} << "; A";
        QTest::newRow("moving within") << QStringList{"a", "a2", "a"} << "A; A; A";
        QTest::newRow("leaving") << QStringList{"a", "sky", "sky"} << "A; A; ";
        QTest::newRow("from A straight into B") << QStringList{"a", "b"} << "A; A B";
        QTest::newRow("from A over B into C in one move") << QStringList{"a", "c"} << "A; A C";
        QTest::newRow("from a boss into an enemy") << QStringList{"boss", "b", "sky"} << "boss4; boss4 B; B";
        QTest::newRow("out of the frame") << QStringList{"c", "past the frame", "c"} << "C; C; C";
    }
    void everyMoveRunsWhatItLeavesThenWhatItIsOver()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, hits);
        const GameState s = field();
        DragRule drag;
        QVERIFY(drag.press(s, {27, 227}));
        std::vector<std::vector<BoxRef>> moves;
        for (const QString& point : path)
            moves.push_back(drag.moveTo(pointNamed(point), s));
        QCOMPARE(hitsOf(moves), hits);
    }

    // Before a press, after a release and while the bomb's drag mode is
    // manual, moves run nothing; a press in manual mode starts no drag.
    void noDragNoHits()
    {
        GameState s = field();
        DragRule drag;
        QVERIFY(drag.moveTo(pointNamed("a"), s).empty());
        QVERIFY(drag.step(1, 0, s.picBad, s.picBoss).empty());

        s.picBombDragMode = dragmode::Manual;
        QVERIFY(!drag.press(s, {27, 227}));
        QVERIFY(!drag.dragging());
        QVERIFY(drag.moveTo(pointNamed("a"), s).empty());

        s.picBombDragMode = dragmode::Automatic;
        QVERIFY(drag.press(s, {27, 227}));
        QCOMPARE(hitsOf({drag.moveTo(pointNamed("a"), s)}), QString("A"));
        drag.end();
        QVERIFY(drag.moveTo(pointNamed("a2"), s).empty());
    }

    // A modal box that opens in the middle of a drag ends it: the moves that
    // follow run nothing, and the next press starts from no box, so its first
    // move over the same box is an enter, with no leaving before it.
    void modalBoxInTheMiddleEndsTheDrag()
    {
        const GameState s = field();
        DragRule drag;
        QVERIFY(drag.press(s, {27, 227}));
        QCOMPARE(hitsOf({drag.moveTo(pointNamed("a"), s)}), QString("A"));
        drag.end();
        QVERIFY(!drag.dragging());
        QVERIFY(!drag.over());
        QVERIFY(drag.moveTo(pointNamed("b"), s).empty());

        QVERIFY(drag.press(s, {27, 227}));
        QCOMPARE(hitsOf({drag.moveTo(pointNamed("b"), s), drag.moveTo(pointNamed("sky"), s)}), QString("B; B"));
    }

    // A box that has moved away from under the pointer still hears it leave,
    // but not one the clean-up has parked beyond the frame, where nothing can
    // be hit: a parked boss would come back to the playfield as a boss of
    // damage 0.1.
    void leavingIsHeardOnlyInTheFrame_data()
    {
        QTest::addColumn<bool>("boss");
        QTest::addColumn<Single>("movedTo");
        QTest::addColumn<QString>("hits");

        QTest::newRow("enemy moved along") << false << Single(4000) << "A; A";
        QTest::newRow("enemy parked") << false << playfield::ParkedLeft << "A; ";
        QTest::newRow("boss jolted along") << true << Single(2500) << "boss4; boss4";
        QTest::newRow("boss parked") << true << playfield::ParkedLeft << "boss4; ";
    }
    void leavingIsHeardOnlyInTheFrame()
    {
        QFETCH(bool, boss);
        QFETCH(Single, movedTo);
        QFETCH(QString, hits);
        GameState s = field();
        DragRule drag;
        QVERIFY(drag.press(s, {27, 227}));
        const auto first = drag.moveTo(pointNamed(boss ? "boss" : "a"), s);
        (boss ? s.picBoss[4] : s.picBad[0]).Left = movedTo;
        QCOMPARE(hitsOf({first, drag.moveTo(pointNamed("sky"), s)}), hits);
    }

    // The outline keeps the spot of the bomb where the press gripped it under
    // the pointer.
    void outlineFollowsThePointer()
    {
        const GameState s = field();
        DragRule drag;
        QVERIFY(drag.press(s, {20, 230}));
        QCOMPARE(drag.outlineOffset(), (PixelPoint{0, 0}));
        static_cast<void>(drag.moveTo({125, 40}, s));
        QCOMPARE(drag.outlineOffset(), (PixelPoint{105, -190}));
        static_cast<void>(drag.step(-1, 1, s.picBad, s.picBoss));
        QCOMPARE(drag.pointer(), (PixelPoint{125 - DragRule::StepX, 40 + DragRule::StepY}));
        QCOMPARE(drag.outlineOffset(), (PixelPoint{105 - DragRule::StepX, -190 + DragRule::StepY}));
    }

    // A row of steps cannot pass over a box: whatever the pointer starts
    // from, stepping across a box of any kind, either way, lands on it.
    void stepsCannotPassOverABox_data()
    {
        QTest::addColumn<bool>("boss");
        QTest::addColumn<bool>("across");
        QTest::newRow("enemy, across") << false << true;
        QTest::newRow("enemy, up and down") << false << false;
        QTest::newRow("boss, across") << true << true;
        QTest::newRow("boss, up and down") << true << false;
    }
    void stepsCannotPassOverABox()
    {
        QFETCH(bool, boss);
        QFETCH(bool, across);
        GameState s = field();
        Box& box = boss ? s.picBoss[4] : s.picBad[0];
        box.Left = 3000;
        box.Top = 1500;
        const PixelRect place = boss ? bossPixels(box) : enemyPixels(box);
        const int step = across ? DragRule::StepX : DragRule::StepY;
        const BoxRef ref{boss, boss ? 4 : 0};
        for (int direction : {1, -1})
            for (int offset = 0; offset < step; ++offset) {
                // From just outside the box on the side the steps come from.
                const int from = direction > 0
                    ? (across ? place.left : place.top) - 1 - offset
                    : (across ? place.left + place.width : place.top + place.height) + offset;
                const PixelPoint start = across ? PixelPoint{from, place.top + place.height / 2}
                                                : PixelPoint{place.left + place.width / 2, from};
                DragRule drag;
                QVERIFY(drag.press(s, start));
                static_cast<void>(drag.moveTo(start, s));
                bool landed = false;
                for (int n = 0; n < 10 && !landed; ++n) {
                    static_cast<void>(drag.step(across ? direction : 0, across ? 0 : direction, s.picBad, s.picBoss));
                    landed = drag.over() == ref;
                }
                QVERIFY2(landed, qPrintable(QStringLiteral("from %1, direction %2").arg(from).arg(direction)));
            }
    }

    // Steps keep the pointer inside the frame; one that cannot move it runs
    // nothing. From the middle of the bomb the frame's right edge is 389
    // pixels away: 13 steps, half a second of a key held at 25 a second.
    void stepsStayInTheFrame()
    {
        const GameState s = field();
        const PixelRect frame = framePixels();
        DragRule drag;
        QVERIFY(drag.press(s, {27, 227}));
        int steps = 0;
        while (drag.pointer().x < frame.width - 1 && steps < 100) {
            static_cast<void>(drag.step(1, 0, s.picBad, s.picBoss));
            ++steps;
        }
        QCOMPARE(drag.pointer().x, frame.width - 1);
        QCOMPARE(steps, 13);
        QVERIFY(drag.step(1, 0, s.picBad, s.picBoss).empty());
        QCOMPARE(drag.pointer().x, frame.width - 1);

        for (int n = 0; n < 20; ++n)
            static_cast<void>(drag.step(0, 1, s.picBad, s.picBoss));
        QCOMPARE(drag.pointer().y, frame.height - 1);
        for (int n = 0; n < 40; ++n)
            static_cast<void>(drag.step(-1, -1, s.picBad, s.picBoss));
        QCOMPARE(drag.pointer(), (PixelPoint{0, 0}));
    }
};

QTEST_APPLESS_MAIN(DragRuleTest)
#include "unit_drag_rule.moc"
