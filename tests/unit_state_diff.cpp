// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <functional>

#include "doubles/state_diff.h"

// Checks that differences() turns two unequal GameState values into text naming what changed. In
// the table-driven test each row carries a function that alters one field of a fresh state, along
// with the exact text expected from comparing it to an untouched one. A separate test changes two
// fields at once to check order and joining. The declaration here lets the std::function type
// travel through QtTest's data table.
Q_DECLARE_METATYPE(std::function<void(GameState&)>)

// The failures of the whole-state checks name what differs: each field of
// the state, changed alone, is named with both values, and equal states
// have no differences.
class StateDiff : public QObject {
    Q_OBJECT

private slots:
    // Each row starts from a default-constructed GameState, so the values after "expected" are its
    // defaults, such as 4800 for picBad[2].Left. Changing a default means changing the text here.
    void namesTheFieldThatDiffers_data()
    {
        using Change = std::function<void(GameState&)>;
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("named");
        // One literal serves as both row name and expected text, so the two cannot drift apart.
        const auto row
            = [](const char* named, Change change) { QTest::newRow(named) << change << QString::fromLatin1(named); };
        row("s.intLevel 2, expected 0", [](GameState& s) { s.intLevel = 2; });
        row("s.intTime -1, expected 0", [](GameState& s) { s.intTime = -1; });
        row("s.intBadType[10] 9, expected 0", [](GameState& s) { s.intBadType[10] = 9; });
        // 1.1f widened to double is about 1.10000002, so this row also requires the short form of
        // a float.
        row("s.sngBossHealth[3] 1.1, expected 0", [](GameState& s) { s.sngBossHealth[3] = 1.1f; });
        row("s.intCount 5, expected 0", [](GameState& s) { s.intCount = 5; });
        row("s.intPos 1, expected 0", [](GameState& s) { s.intPos = 1; });
        row("s.intTotal 1, expected 0", [](GameState& s) { s.intTotal = 1; });
        row("s.intFlap 1, expected 0", [](GameState& s) { s.intFlap = 1; });
        row("s.intChance 42, expected 0", [](GameState& s) { s.intChance = 42; });
        row("s.intNewType 3, expected 0", [](GameState& s) { s.intNewType = 3; });
        row("s.strFile \"Scores.dat\", expected \"\"", [](GameState& s) { s.strFile = "Scores.dat"; });
        row("s.strScoreName[4] \"Ann\", expected \"\"", [](GameState& s) { s.strScoreName[4] = "Ann"; });
        row("s.intScoreLevel[0] 7, expected 0", [](GameState& s) { s.intScoreLevel[0] = 7; });
        row("s.intScoreTime[2] 30, expected 0", [](GameState& s) { s.intScoreTime[2] = 30; });
        row("s.picBad[2].Left 8000, expected 4800", [](GameState& s) { s.picBad[2].Left = 8000; });
        row("s.picBad[1].Top 2550, expected 3000", [](GameState& s) { s.picBad[1].Top = 2550; });
        row("s.picBad[0].Picture.file \"bug.bmp\", expected \"\"",
            [](GameState& s) { s.picBad[0].Picture.file = "bug.bmp"; });
        row("s.picBoss[9].Left 8000, expected 2760", [](GameState& s) { s.picBoss[9].Left = 8000; });
        // The caption is set in two parts and compared as joined text: the first part ends in a
        // blank and " 2" begins with one, hence two blanks in "Level  2".
        row("s.fraGameCaption \"Level  2\", expected \"Level 1\"",
            [](GameState& s) { s.fraGameCaption = {texts::Level, " 2"}; });
        row("s.lblTimeCaption \"Time =  9\", expected \"Time = 0\"",
            [](GameState& s) { s.lblTimeCaption = {texts::TimeLeft, " 9"}; });
        row("s.mnuPauseCaption \"Un&Pause\", expected \"&Pause\"",
            [](GameState& s) { s.mnuPauseCaption = "Un&Pause"; });
        row("s.picBombDragMode 0, expected 1", [](GameState& s) { s.picBombDragMode = dragmode::Manual; });
        row("s.timGame.Enabled false, expected true", [](GameState& s) { s.timGame.Enabled = false; });
        row("s.timExplode.Interval 1, expected 1500", [](GameState& s) { s.timExplode.Interval = 1; });
        row("s.timCheat.Enabled true, expected false", [](GameState& s) { s.timCheat.Enabled = true; });
    }
    void namesTheFieldThatDiffers()
    {
        QFETCH(std::function<void(GameState&)>, change);
        QFETCH(QString, named);
        const GameState expected;
        GameState actual;
        change(actual);
        // The whole text is compared, so a second field reported by mistake fails the row too.
        QCOMPARE(QString::fromStdString(differences(actual, expected, "s")), named);
        QCOMPARE(QString::fromStdString(differences(expected, expected, "s")), QString());
    }

    // Pictures of the same file with other pixels differ too; every field
    // that differs is named, in the state's order.
    void namesEveryDifference()
    {
        GameState actual;
        const GameState expected;
        // Only the address counts, and nothing looks behind it.
        static const char pixels = 0;
        // The aliasing constructor with an empty owner gives a non-null pointer that owns nothing,
        // so no deleter ever runs on the static char. Picture.file stays equal, leaving data as
        // the only difference in this picture.
        actual.picBad[3].Picture.data = std::shared_ptr<const PictureData>(
            std::shared_ptr<const void>(), reinterpret_cast<const PictureData*>(&pixels));
        // Set after the picture yet named before it below: the order of assignment plays no part.
        actual.intLevel = 4;
        QCOMPARE(QString::fromStdString(differences(actual, expected, "g.s")),
            QStringLiteral("g.s.intLevel 4, expected 0; g.s.picBad[3].Picture.data: other pixels"));
        // The array compared by itself takes its own prefix, and the changed intLevel lies outside
        // it.
        QCOMPARE(QString::fromStdString(differences(actual.picBad, expected.picBad, "picBad")),
            QStringLiteral("picBad[3].Picture.data: other pixels"));
    }
};

QTEST_MAIN(StateDiff)
#include "unit_state_diff.moc"
