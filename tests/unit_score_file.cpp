// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include "doubles/scripted_services.h"
#include "game/score_file.h"
#include "game/score_window.h"
#include "support/score_table.h"

namespace {

const std::string File = "Scores.dat";
const QString Before = "Old0 70/7, Old1 61/6, Old2 52/5, Old3 43/4, Old4 34/3";

struct Table {
    GameState s;
    MemoryFiles files;

    explicit Table(const QString& table = Before)
    {
        s.strFile = File;
        setScoreTable(s, table);
    }
    QString readFrom(const std::string& content)
    {
        files.files[File] = content;
        ReadScoreTable(s, files);
        return scoreTable(s);
    }
};

} // namespace

// A row as its three texts, where a comparison fails.
char* toString(const ScoreRow& row)
{
    return QTest::toString(QStringLiteral("\"%1\" \"%2\" \"%3\"")
            .arg(
                QString::fromStdString(row.name), QString::fromStdString(row.level), QString::fromStdString(row.time)));
}

namespace {

// Five records of which the first is line, the others as written.
std::string withFirstLine(const std::string& line)
{
    return line + "\r\n\"B\",4,40\r\n\"C\",3,30\r\n\"D\",2,20\r\n\"E\",1,10\r\n";
}

} // namespace

class ScoreFileTest : public QObject {
    Q_OBJECT

private slots:
    // The writer's exact bytes: the name in quotes, bare decimal numbers,
    // CR LF after every line; Erase writes five empty records.
    void writesFiveRecordsEndingInCrLf()
    {
        Table t("Ann 12/85, Jo \"Ace\" Li 3/0, 0/0, Neg -5/-32768, Z 32767/1");
        QVERIFY(WriteScoreTable(t.s, t.files, nullptr));
        QCOMPARE(QByteArray::fromStdString(t.files.files[File]),
            QByteArray("\"Ann\",12,85\r\n\"Jo \"Ace\" Li\",3,0\r\n\"\",0,0\r\n\"Neg\",-5,-32768\r\n"
                       "\"Z\",32767,1\r\n"));
        QCOMPARE(t.s.intPos.value(), 5);
    }

    void eraseWritesFiveEmptyRecords()
    {
        Table t;
        t.s.intPos = 2;
        EraseScoreTable(t.s, t.files);
        QCOMPARE(QByteArray::fromStdString(t.files.files[File]),
            QByteArray("\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n"));
        QCOMPARE(scoreTable(t.s), QStringLiteral("0/0, 0/0, 0/0, 0/0, 0/0"));
        QCOMPARE(t.s.intCount.value(), 5);
        QCOMPARE(t.s.intPos.value(), 2);
    }

    // An Erase that cannot be written still clears the table in memory.
    void eraseOfAnUnwritableFileClearsTheTable()
    {
        Table t;
        t.files.files[File] = "old";
        t.files.unwritable.insert(File);
        EraseScoreTable(t.s, t.files);
        QCOMPARE(t.files.files[File], std::string("old"));
        QCOMPARE(scoreTable(t.s), QStringLiteral("0/0, 0/0, 0/0, 0/0, 0/0"));
    }

    // The score window's rows are the table as its Load reads it, numbers as
    // Str writes them; where the file gives nothing, what memory holds. Erase
    // loads again: an erase that could not be saved shows the records the
    // file still holds.
    void scoreWindowShowsTheTableItReads()
    {
        Table t;
        t.files.files[File] = "\"Ann\",12,85\r\nbroken\r\n";
        const ScoreRows loaded = frmScores_Load(t.s, t.files);
        QCOMPARE(loaded[0], (ScoreRow{"Ann", " 12", " 85"}));
        QCOMPARE(loaded[1], (ScoreRow{"Old1", " 61", " 6"}));
        QCOMPARE(loaded[4], (ScoreRow{"Old4", " 34", " 3"}));
        QCOMPARE(t.s.intCount.value(), 5);

        t.files.unwritable.insert(File);
        const ScoreRows failed = frmScores_cmdErase_Click(t.s, t.files);
        QCOMPARE(failed[0], (ScoreRow{"Ann", " 12", " 85"}));
        QCOMPARE(failed[1], (ScoreRow{"", " 0", " 0"}));

        t.files.unwritable.clear();
        for (const ScoreRow& row : frmScores_cmdErase_Click(t.s, t.files))
            QCOMPARE(row, (ScoreRow{"", " 0", " 0"}));
    }

    // Whatever a name holds comes back from the file as it went in.
    void namesSurviveAWriteAndARead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("quotes inside") << "Jo \"Ace\" Li";
        QTest::newRow("commas") << "Smith, Jo";
        QTest::newRow("quote and comma as a record's tail") << "x\",99,99";
        QTest::newRow("only a quote") << "\"";
        QTest::newRow("blanks at both ends") << "  Ann  ";
        QTest::newRow("letters beyond ASCII") << QString::fromUtf8("Zoë Øster Łukasz 日本 😀");
        QTest::newRow("empty") << "";
        QTest::newRow("the longest the dialog takes, in three-byte letters")
            << QString(LongestScoreName, QChar(0x20AC));
    }
    void namesSurviveAWriteAndARead()
    {
        QFETCH(QString, name);
        Table t("A 5/10, B 4/10, C 3/10, D 2/10, E 1/10");
        t.s.strScoreName[2] = name.toStdString();
        const GameState written = t.s;
        QVERIFY(WriteScoreTable(t.s, t.files, nullptr));

        setScoreTable(t.s, Before);
        ReadScoreTable(t.s, t.files);

        QCOMPARE(QString::fromStdString(t.s.strScoreName[2]), name);
        QCOMPARE(scoreTable(t.s), scoreTable(written));
    }

    // A line end or other control character in a name would split its
    // record and push the last entry out of the file: it is written as a
    // blank, and the file keeps its five records.
    void controlCharactersInANameAreWrittenAsBlanks()
    {
        Table t("A 5/10, B 4/10, C 3/10, D 2/10, E 1/10");
        t.s.strScoreName[1] = std::string("a\r\nb\tc\0d", 8);
        QVERIFY(WriteScoreTable(t.s, t.files, nullptr));
        QCOMPARE(QByteArray::fromStdString(t.files.files[File]).count("\r\n"), 5);

        ReadScoreTable(t.s, t.files);
        QCOMPARE(scoreTable(t.s), QStringLiteral("A 5/10, a  b c d 4/10, C 3/10, D 2/10, E 1/10"));
    }

    // How the first line of a file that departs from the format is read;
    // an entry it cannot be read into keeps its old values whole, and the
    // lines after it still fill their own entries.
    void damagedRecordsAreReadOrLeftWhole_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("entry");

        const QString kept = "Old0 70/7";
        QTest::newRow("as written") << QByteArray("\"Ann\",12,85") << "Ann 12/85";
        QTest::newRow("blanks and tabs around fields") << QByteArray(" \t\"Ann\" , 12 ,\t85  ") << "Ann 12/85";
        QTest::newRow("blanks inside the quotes are the name's") << QByteArray("\" Ann \",12,85") << " Ann  12/85";
        QTest::newRow("quotes inside the name") << QByteArray("\"Jo \"Ace\" Li\",3,40") << "Jo \"Ace\" Li 3/40";
        QTest::newRow("the Integer range's ends") << QByteArray("\"A\",-32768,32767") << "A -32768/32767";
        QTest::newRow("leading zeros") << QByteArray("\"A\",007,0") << "A 7/0";
        QTest::newRow("empty name") << QByteArray("\"\",3,4") << "3/4";
        QTest::newRow("UTF-8 name") << QByteArray("\"Zo\xc3\xab\",3,4") << QString::fromUtf8("Zoë 3/4");
        QTest::newRow("one-byte code page name")
            << QByteArray("\"Jos\xe9 M\xfcller\",3,4") << QString::fromUtf8("José Müller 3/4");
        QTest::newRow("NUL and controls in the name") << QByteArray("\"A\0B\x01"
                                                                    "C\x7f"
                                                                    "D\",3,4",
            13) << "A B C D 3/4";
        QTest::newRow("empty line") << QByteArray("") << kept;
        QTest::newRow("blanks only") << QByteArray("   ") << kept;
        QTest::newRow("time missing") << QByteArray("\"Ann\",12") << kept;
        QTest::newRow("time empty") << QByteArray("\"Ann\",12,") << kept;
        QTest::newRow("both numbers missing") << QByteArray("\"Ann\"") << kept;
        QTest::newRow("a fourth field") << QByteArray("\"Ann\",12,85,1") << kept;
        QTest::newRow("text for the level") << QByteArray("\"Ann\",twelve,85") << kept;
        QTest::newRow("digits then text") << QByteArray("\"Ann\",12,85s") << kept;
        QTest::newRow("a fraction") << QByteArray("\"Ann\",12.5,85") << kept;
        QTest::newRow("level above the Integer range") << QByteArray("\"Ann\",32768,85") << kept;
        QTest::newRow("time below the Integer range") << QByteArray("\"Ann\",12,-32769") << kept;
        QTest::newRow("far out of any range") << QByteArray("\"Ann\",12,99999999999999999999") << kept;
        QTest::newRow("name without quotes") << QByteArray("Ann,12,85") << kept;
        QTest::newRow("name never closed") << QByteArray("\"Ann,12,85") << kept;
        QTest::newRow("text between name and comma") << QByteArray("\"Ann\"x,12,85") << kept;
        QTest::newRow("quoted number after the name") << QByteArray("\"Ann\",12,\"85\"") << kept;
        QTest::newRow("bytes that are not text") << QByteArray("\xff\xfe\x00\x01\x02,\x80", 7) << kept;
        QTest::newRow("longer than any record the game writes")
            << "\"" + QByteArray(4 * LongestScoreName, 'x') + "\",1,2" << kept;
        QTest::newRow("a byte-order mark before it") << QByteArray("\xef\xbb\xbf\"Ann\",12,85") << "Ann 12/85";
        QTest::newRow("a byte-order mark before the longest record")
            << "\xef\xbb\xbf\"" + QByteArray("\xe2\x82\xac").repeated(LongestScoreName) + "\",-32768,-32768"
            << QString(LongestScoreName, QChar(0x20ac)) + " -32768/-32768";
        QTest::newRow("two byte-order marks") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf\"Ann\",12,85") << kept;
    }
    void damagedRecordsAreReadOrLeftWhole()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, entry);
        Table t;
        QCOMPARE(t.readFrom(withFirstLine(line.toStdString())), entry + ", B 4/40, C 3/30, D 2/20, E 1/10");
        QCOMPARE(t.s.intCount.value(), 5);
    }

    // A damaged record in the middle does not shift the ones after it, and
    // a short file leaves the entries it has no lines for.
    void recordsStayOnTheirOwnLines()
    {
        Table t;
        QCOMPARE(t.readFrom("\"A\",5,50\r\n\"B\",4,40\r\ngarbage\r\n\"D\",2,20\r\n\"E\",1,10\r\n"),
            QStringLiteral("A 5/50, B 4/40, Old2 52/5, D 2/20, E 1/10"));
        QCOMPARE(t.readFrom("\"X\",9,90\r\n\"Y\",8,80"), QStringLiteral("X 9/90, Y 8/80, Old2 52/5, D 2/20, E 1/10"));
    }

    // A byte-order mark is skipped at the start of the file only.
    void byteOrderMarkOnlyAtTheStart()
    {
        Table t;
        QCOMPARE(t.readFrom("\"A\",5,50\r\n\xef\xbb\xbf\"B\",4,40\r\n\"C\",3,30\r\n"),
            QStringLiteral("A 5/50, Old1 61/6, C 3/30, Old3 43/4, Old4 34/3"));
    }

    // Nothing past the file's first four MiB is read: the entries whose
    // lines lie beyond keep their values.
    void readsNoMoreThanTheFirstFourMiB()
    {
        Table t;
        const std::string junk(std::size_t(5) << 20, 'x');
        QCOMPARE(t.readFrom("\"A\",5,50\r\n" + junk + "\r\n\"C\",3,30\r\n"),
            QStringLiteral("A 5/50, Old1 61/6, Old2 52/5, Old3 43/4, Old4 34/3"));
    }

    // Only the first five lines are read; the next write leaves five.
    void readsNoMoreThanFiveRecords()
    {
        Table t;
        const std::string seven
            = "\"A\",7,1\r\n\"B\",6,1\r\n\"C\",5,1\r\n\"D\",4,1\r\n\"E\",3,1\r\n\"F\",9,1\r\n\"G\",8,1\r\n";
        QCOMPARE(t.readFrom(seven), QStringLiteral("A 7/1, B 6/1, C 5/1, D 4/1, E 3/1"));
        QVERIFY(WriteScoreTable(t.s, t.files, nullptr));
        QCOMPARE(t.files.files[File], seven.substr(0, seven.find("\"F\"")));
    }

    // No file, or one that cannot be read: the table keeps what it held and
    // the read still counts intCount to 5.
    void missingFileKeepsTheTable_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("no file") << false;
        QTest::newRow("unreadable") << true;
    }
    void missingFileKeepsTheTable()
    {
        QFETCH(bool, exists);
        Table t;
        if (exists) {
            t.files.files[File] = withFirstLine("\"Ann\",12,85");
            t.files.unreadable.insert(File);
        }
        ReadScoreTable(t.s, t.files);
        QCOMPARE(scoreTable(t.s), Before);
        QCOMPARE(t.s.intCount.value(), 5);
        QCOMPARE(t.files.reads, 1);
    }
};

QTEST_GUILESS_MAIN(ScoreFileTest)
#include "unit_score_file.moc"
