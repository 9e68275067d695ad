// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "doubles/scripted_services.h"
#include "game/high_score_update.h"
#include "game/score_file.h"
#include "runtime/qt/qt_text_files.h"
#include "support/score_table.h"

// The score file on disk through QtTextFiles: how lines are split, how much
// is read, and that a save never leaves a damaged file behind.

namespace {

const QByteArray OldFile = "\"Old\",9,9\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n";

// The working directory moved to a fresh folder, as the game finds its
// "Scores.dat" by a relative name.
class InFolder {
public:
    InFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~InFolder() { QDir::setCurrent(previous_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

    QString path() const { return dir_.path(); }
    QStringList entries() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

void put(const QString& name, const QByteArray& content)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray contentOf(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList toList(const std::optional<std::vector<std::string>>& lines)
{
    QStringList list;
    for (const auto& line : lines.value_or(std::vector<std::string>{}))
        list << QString::fromStdString(line);
    return list;
}

// For as long as it lives no file of this process may grow past a few
// bytes, so a save fails part-way through its writing, whoever runs it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
};

} // namespace

class SavedScoreFile : public QObject {
    Q_OBJECT

private slots:
    // CR LF, LF and a lone CR each end a line, a line end across the read's
    // pieces included; a last line needs no line end; an overlong line comes
    // back cut one byte past the limit; no more lines than asked for; a line
    // the byte limit cuts is not given.
    void splitsLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("maxBytes");

        // No byte limit that matters.
        const int whole = 1 << 20;
        const QString long4095(4095, QLatin1Char('x'));
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << 5 << QStringList{"a", "b"} << whole;
        QTest::newRow("LF") << QByteArray("a\nb\n") << 5 << QStringList{"a", "b"} << whole;
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << 5 << QStringList{"a", "b"} << whole;
        QTest::newRow("mixed, with empty lines")
            << QByteArray("a\r\r\nb\n\nc") << 5 << QStringList{"a", "", "b", "", "c"} << whole;
        QTest::newRow("no line end at the end") << QByteArray("a\r\nb") << 5 << QStringList{"a", "b"} << whole;
        QTest::newRow("empty file") << QByteArray() << 5 << QStringList{} << whole;
        QTest::newRow("one empty line") << QByteArray("\r\n") << 5 << QStringList{""} << whole;
        QTest::newRow("CR LF split across pieces")
            << (long4095.toLatin1() + "\r\nb\r\n") << 5 << QStringList{long4095, "b"} << whole;
        QTest::newRow("overlong line cut")
            << QByteArray("0123456789ABCDEF\r\nb") << 5 << QStringList{"0123456789A", "b"} << whole;
        QTest::newRow("line of exactly the limit")
            << QByteArray("0123456789\r\nb") << 5 << QStringList{"0123456789", "b"} << whole;
        QTest::newRow("more lines than asked for")
            << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n") << 5 << QStringList{"1", "2", "3", "4", "5"} << whole;
        QTest::newRow("NUL bytes kept") << QByteArray("a\0b\r\n", 5) << 5 << QStringList{QString::fromLatin1("a\0b", 3)}
                                        << whole;
        QTest::newRow("line cut by the byte limit") << QByteArray("a\r\nbcdef\r\nc\r\n") << 5 << QStringList{"a"} << 5;
        QTest::newRow("line ended at the byte limit") << QByteArray("a\r\nbc\r\nd") << 5 << QStringList{"a", "bc"} << 7;
        QTest::newRow("file ended at the byte limit") << QByteArray("a\r\nbc") << 5 << QStringList{"a", "bc"} << 5;
    }
    void splitsLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, maxLines);
        QFETCH(QStringList, lines);
        QFETCH(int, maxBytes);
        InFolder folder;
        put(QStringLiteral("Scores.dat"), content);
        QtTextFiles files;
        const int limit = content.size() > 4000 ? 5000 : 10;
        QCOMPARE(toList(files.ReadLines("Scores.dat", maxLines, limit, maxBytes)), lines);
    }

    void missingFileCannotBeRead()
    {
        InFolder folder;
        QtTextFiles files;
        QVERIFY(!files.ReadLines("Scores.dat", 5, 100, 1 << 20).has_value());
    }

    // A file of gigabytes after its first lines gives those lines without
    // being read or held whole.
    void hugeFileGivesItsFirstLines()
    {
        InFolder folder;
        {
            QFile file(QStringLiteral("Scores.dat"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
            QVERIFY(file.resize(qint64(6) << 30));
        }
        QtTextFiles files;
        QCOMPARE(toList(files.ReadLines("Scores.dat", 5, 100, 1 << 20)), (QStringList{"1", "2", "3", "4", "5"}));
    }

    // A save replaces the whole file with exactly the bytes given, and
    // leaves nothing else in the folder.
    void writeReplacesTheWholeFile()
    {
        InFolder folder;
        put(QStringLiteral("Scores.dat"), OldFile + OldFile);
        QtTextFiles files;
        QVERIFY(files.Write("Scores.dat", "\"A\",1,2\r\n", nullptr));
        QCOMPARE(contentOf(QStringLiteral("Scores.dat")), QByteArray("\"A\",1,2\r\n"));
        QCOMPARE(folder.entries(), QStringList{"Scores.dat"});
    }

    // A save that fails while writing leaves the old file byte for byte and
    // no half-written file beside it.
    void failedWriteKeepsTheOldFile()
    {
        InFolder folder;
        put(QStringLiteral("Scores.dat"), OldFile);
        QtTextFiles files;
        bool written = true;
        {
            FileSizeLimit limit(16);
            written = files.Write("Scores.dat", std::string(OldFile.size() * 2, 'n'), nullptr);
        }
        QVERIFY(!written);
        QCOMPARE(contentOf(QStringLiteral("Scores.dat")), OldFile);
        QCOMPARE(folder.entries(), QStringList{"Scores.dat"});
    }

    // A folder whose name is not UTF-8 (a Latin-1 home, say) keeps its
    // bytes: the save finds its folder, and the file reads back.
    void folderNamedInOtherBytesSaves()
    {
        InFolder folder;
        const char name[] = "p-\377\376-x";
        QVERIFY(::mkdir(name, 0700) == 0);
        QVERIFY(::chdir(name) == 0);
        QtTextFiles files;
        const bool written = files.Write("Scores.dat", "\"A\",1,2\r\n", nullptr);
        const auto lines = files.ReadLines("Scores.dat", 5, 100, 1 << 20);
        QVERIFY(::chdir("..") == 0);
        QVERIFY(written);
        QCOMPARE(toList(lines), QStringList{"\"A\",1,2"});
        QVERIFY(::unlink((QFile::encodeName(folder.path()) + "/" + name + "/Scores.dat").constData()) == 0);
        QVERIFY(::rmdir((QFile::encodeName(folder.path()) + "/" + name).constData()) == 0);
    }

    // A loss whose save fails: the table in memory holds the new result,
    // the file the old one, and the next read brings the old one back.
    void lossWithAFailedSaveKeepsTheOldFile()
    {
        InFolder folder;
        put(QStringLiteral("Scores.dat"), OldFile);
        QtTextFiles files;
        ScriptedForms forms;
        ScriptedPictures pictures;
        ScriptedRandom random;
        FixedClock clock;
        Services rt{forms, pictures, files, random, clock};
        GameState s;
        s.strFile = "Scores.dat";
        ReadScoreTable(s, files);
        s.intLevel = 3;
        s.intTime = 40;
        forms.names.push_back("Ann");
        {
            FileSizeLimit limit(16);
            HighScoreUpdate(s, rt);
        }
        QCOMPARE(scoreTable(s), QStringLiteral("Old 9/9, Ann 3/40, 0/0, 0/0, 0/0"));
        QCOMPARE(contentOf(QStringLiteral("Scores.dat")), OldFile);

        ReadScoreTable(s, files);
        QCOMPARE(scoreTable(s), QStringLiteral("Old 9/9, 0/0, 0/0, 0/0, 0/0"));
    }
};

QTEST_GUILESS_MAIN(SavedScoreFile)
#include "faults_score_saved_file.moc"
