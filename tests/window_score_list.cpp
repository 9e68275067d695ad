// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QLabel>
#include <QPushButton>

#include "doubles/scripted_services.h"
#include "game/score_window.h"
#include "shell/frm_scores.h"
#include "support/score_table.h"
#include "support/while_modal.h"
#include "support/window_active.h"
#include "support/window_test_main.h"

namespace {

// Drives the high-score window against a made-up game state and files held in memory, so no real
// score file takes part. Each test builds its own Scores, fills its table and files first, since
// the window reads them while opening, and then either constructs the window directly to look at
// its layout or runs it modally through whileOpen to press keys and buttons. Controls are found by
// object name, and rows turns the table on screen into five strings that compare with the expected
// ones in one step. A script's checks run inside the modal call, so results needed afterwards
// leave it through captured variables.
const std::string File = "Scores.dat";
// The exact bytes of an erased table: five records, each an empty quoted name and two zeros, ended
// by CR LF.
const QByteArray Erased = "\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n";

struct Scores {
    GameState s;
    MemoryFiles files;

    // The window finds a prepared file only if the state names it by the same key the tests use in
    // files.files.
    Scores() { s.strFile = File; }
    // showModal is handed over as a callable because it blocks until the window closes; script
    // works on the window meanwhile. Tests must check the result: a script that never ran would
    // have checked nothing. A failed QVERIFY or QCOMPARE inside script leaves only the script, not
    // the test function around it.
    bool whileOpen(const std::function<void(FrmScores&)>& script)
    {
        return whileModal<FrmScores>([&] { FrmScores::showModal(scoreWindow(s, files), nullptr); }, script);
    }
};

// Searches all descendants by object name and type. A miss records a test failure but does not
// stop the test, so callers must still check for null.
template <class Control>
Control* control(QWidget& window, const QString& name)
{
    auto* found = window.findChild<Control*>(name);
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no control named ") + name), __FILE__, __LINE__);
    return found;
}

// Builds names in the form of control array elements: "lblName" and 3 give "lblName(3)".
QLabel* label(QWidget& window, const char* array, int i)
{
    return control<QLabel>(window, QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i));
}

// Each row as "name|level|time", the texts of its three labels.
QStringList rows(QWidget& window)
{
    QStringList rows;
    for (int i = 0; i < 5; ++i) {
        QLabel* name = label(window, "lblName", i);
        QLabel* level = label(window, "lblLevel", i);
        QLabel* time = label(window, "lblTime", i);
        // An empty list cannot equal the five expected rows, so a missing label fails the
        // comparison instead of being dereferenced.
        if (!name || !level || !time)
            return {};
        rows << name->text() + '|' + level->text() + '|' + time->text();
    }
    return rows;
}

} // namespace

class ScoreListWindow : public QObject {
    Q_OBJECT

private slots:
    // The window's own settings and its fixed header and rank texts.
    void windowAndHeader()
    {
        Scores t;
        FrmScores w(scoreWindow(t.s, t.files));
        QCOMPARE(w.windowTitle(), QStringLiteral("High Scores"));
        QCOMPARE(w.size(), QSize(225, 177));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        // The mask leaves only the window type, so hint flags do not disturb the comparison.
        QCOMPARE(w.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::white));

        QLabel* title = control<QLabel>(w, QStringLiteral("lblTitle"));
        QVERIFY(title);
        // The runs of blanks set the columns: 1 + 19 + 4 + 14 + 5 + 5 + 4 = 52 characters.
        const QString header = "#" + QString(19, ' ') + "Name" + QString(14, ' ') + "Level" + QString(5, ' ') + "Time";
        QCOMPARE(header.size(), 52);
        QCOMPARE(title->text(), header);
        QCOMPARE(title->palette().color(QPalette::Window), QColor(255, 255, 192));
        // A child label paints its palette's window colour only with this set; the colour alone
        // would not show.
        QVERIFY(title->autoFillBackground());
        for (int i = 0; i < 5; ++i) {
            QLabel* number = label(w, "lblNumber", i);
            QVERIFY(number);
            QCOMPARE(number->text(), QStringLiteral("%1.").arg(i + 1));
        }
    }

    // Every control where the design puts it, in pixels of 15 twips; the row
    // labels grey, left-aligned and plain text.
    void controlsStandWhereTheyBelong_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("title") << "lblTitle" << QRect(8, 8, 209, 17);
        QTest::newRow("Erase") << "cmdErase" << QRect(8, 152, 97, 17);
        QTest::newRow("OK") << "cmdOK" << QRect(120, 152, 97, 17);
        for (int i = 0; i < 5; ++i) {
            // Rows are 24 pixels apart: tops run from 32 to 128, and the last row ends at 145,
            // above the buttons at 152.
            const int top = 32 + 24 * i;
            QTest::addRow("number %d", i) << QStringLiteral("lblNumber(%1)").arg(i) << QRect(8, top, 17, 17);
            QTest::addRow("name %d", i) << QStringLiteral("lblName(%1)").arg(i) << QRect(32, top, 105, 17);
            QTest::addRow("level %d", i) << QStringLiteral("lblLevel(%1)").arg(i) << QRect(144, top, 25, 17);
            QTest::addRow("time %d", i) << QStringLiteral("lblTime(%1)").arg(i) << QRect(176, top, 41, 17);
        }
    }
    void controlsStandWhereTheyBelong()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        Scores t;
        FrmScores w(scoreWindow(t.s, t.files));
        QWidget* widget = control<QWidget>(w, name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
        // The buttons fail the cast and the title has a colour of its own, so only the row labels
        // get these checks.
        if (auto* row = qobject_cast<QLabel*>(widget);
            row && name.startsWith(QLatin1String("lbl")) && name != "lblTitle") {
            QCOMPARE(row->palette().color(QPalette::Window), QColor(224, 224, 224));
            QVERIFY(row->autoFillBackground());
            QCOMPARE(row->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
            QCOMPARE(row->textFormat(), Qt::PlainText);
        }
    }

    // The rows as the window opens: read from the file, numbers through Str
    // with their leading blank, names as typed (never as markup); where the
    // file gives nothing, what the table in memory holds.
    void rowsShowTheTableReadAsItOpens_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("shown");
        // A negative number has its sign where the blank would be: -3 shows as "-3", 12 as " 12".
        // A row with an empty name still shows its numbers.
        QTest::newRow("a full file") << QByteArray(
            "\"Ann\",12,85\r\n\"<b>Bo</b> & Co\",3,140\r\n\"\",2,0\r\n\"Neg\",-3,-1\r\n\"Zo\xc3\xab\",0,0\r\n")
                                     << QStringList{"Ann| 12| 85", "<b>Bo</b> & Co| 3| 140", "| 2| 0", "Neg|-3|-1",
                                            QString::fromUtf8("Zoë| 0| 0")};
        QTest::newRow("no file") << QByteArray() << QStringList{"Mem| 7| 70", "| 0| 0", "| 0| 0", "| 0| 0", "| 0| 0"};
        // The first record replaces "Mem", while "Bo" is not shown although the name comes before
        // the bad level.
        QTest::newRow("a damaged second record") << QByteArray("\"Ann\",12,85\r\n\"Bo\",x,1\r\n")
                                                 << QStringList{"Ann| 12| 85", "| 0| 0", "| 0| 0", "| 0| 0", "| 0| 0"};
    }
    void rowsShowTheTableReadAsItOpens()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, shown);
        Scores t;
        setScoreTable(t.s, "Mem 7/70, 0/0, 0/0, 0/0, 0/0");
        // Empty test data means no entry at all, a missing file rather than an empty one.
        if (!file.isEmpty())
            t.files.files[File] = file.toStdString();
        // A count other than 5, so the check below proves that opening the window sets it.
        t.s.intCount = 9;
        const bool ran = t.whileOpen([&](FrmScores& w) {
            QCOMPARE(rows(w), shown);
            QCOMPARE(t.s.intCount.value(), 5);
        });
        QVERIFY(ran);
    }

    // OK is the default button and has the focus, so Enter closes the
    // window at once; Erase comes next in the tab order.
    void enterClosesItAtOnce()
    {
        Scores t;
        // Stays false if the script stops early, so the last check then fails as well.
        bool closed = false;
        const bool ran = t.whileOpen([&](FrmScores& w) {
            auto* cmdOK = control<QPushButton>(w, QStringLiteral("cmdOK"));
            QVERIFY(cmdOK);
            QVERIFY(cmdOK->isDefault());
            // Without an active window the application has no focus widget, and the key below
            // would have no target.
            QVERIFY(waitForActive(&w));
            QCOMPARE(QApplication::focusWidget(), cmdOK);
            QCOMPARE(cmdOK->nextInFocusChain(), control<QPushButton>(w, QStringLiteral("cmdErase")));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            closed = !w.isVisible();
        });
        QVERIFY(ran);
        QVERIFY(closed);
    }

    // Escape is no way out, the close box is.
    void escapeKeepsItOpenTheCloseBoxCloses()
    {
        Scores t;
        bool closed = false;
        const bool ran = t.whileOpen([&](FrmScores& w) {
            QVERIFY(waitForActive(&w));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(w.isVisible());
            // Visible is not enough: the window must also still be the modal one.
            QCOMPARE(QApplication::activeModalWidget(), &w);
            w.close();
            closed = !w.isVisible();
        });
        QVERIFY(ran);
        QVERIFY(closed);
    }

    // Erase rewrites the file with five empty records, creating it when it
    // is missing, and the open window shows the cleared rows. A file that
    // cannot be written keeps its table, which the window reads back.
    void eraseRewritesTheFileAndTheOpenRows_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::addColumn<QStringList>("shown");
        const QByteArray full = "\"Ann\",12,85\r\n\"Bo\",3,140\r\n\"Cy\",2,0\r\n\"Di\",1,1\r\n\"Ed\",0,0\r\n";
        const QStringList cleared{"| 0| 0", "| 0| 0", "| 0| 0", "| 0| 0", "| 0| 0"};
        QTest::newRow("a full file") << full << true << Erased << cleared;
        QTest::newRow("no file") << QByteArray() << true << Erased << cleared;
        QTest::newRow("unwritable") << full << false << full
                                    << QStringList{"Ann| 12| 85", "Bo| 3| 140", "Cy| 2| 0", "Di| 1| 1", "Ed| 0| 0"};
    }
    void eraseRewritesTheFileAndTheOpenRows()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, writable);
        QFETCH(QByteArray, fileAfter);
        QFETCH(QStringList, shown);
        Scores t;
        if (!file.isEmpty())
            t.files.files[File] = file.toStdString();
        // Marking the name unwritable leaves the contents in place, so the window can still read
        // the table.
        if (!writable)
            t.files.unwritable.insert(File);
        const bool ran = t.whileOpen([&](FrmScores& w) {
            auto* cmdErase = control<QPushButton>(w, QStringLiteral("cmdErase"));
            QVERIFY(cmdErase);
            QTest::mouseClick(cmdErase, Qt::LeftButton);
            // The stored bytes and the visible rows are checked separately, as either could change
            // without the other.
            QCOMPARE(QByteArray::fromStdString(t.files.files[File]), fileAfter);
            QCOMPARE(rows(w), shown);
            QVERIFY(w.isVisible());
            QCOMPARE(QApplication::activeModalWidget(), &w);
        });
        QVERIFY(ran);
    }
};

WINDOW_TEST_MAIN(ScoreListWindow)
#include "window_score_list.moc"
