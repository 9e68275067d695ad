// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// A score file the game cannot read or write, or whose save fails half-way,
// met by a lost game and by Erase with the real file service: the game goes
// on, the file on disk keeps every byte it had and nothing is left beside it,
// and the table holds what the rules say (the old table read back, or the
// new one when the file cannot be read either). Permissions are tried as a
// user they stop, also when the tests run as root. Then what a hostile play
// folder puts in the file's place (a FIFO, a device, a socket, a huge file),
// each in a child that must be done within seconds; a byte-order mark; saves
// killed half-way; and two games saving at once.
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/bitmaps.h"
#include "game/score_window.h"
#include "hostile_files.h"
#include "killed_at.h"
#include "score_bytes.h"
#include "support/play_folder.h"
#include "support/real_game.h"
#include "support/score_table.h"
#include "unprivileged.h"

namespace {

enum class Fault { FolderInItsPlace, Unreadable, ReadOnlyFile, ReadOnlyFolderAndFile, SaveFailsHalfWay };
enum class Action { LostGame, Erase };

const QString OldTable = QStringLiteral("Ann 12/85, Bob 3/40, 0/0, 0/0, 0/0");
const QString EmptyTable = QStringLiteral("0/0, 0/0, 0/0, 0/0, 0/0");
const QString NewResult = QStringLiteral("Nina 1/59, 0/0, 0/0, 0/0, 0/0");
const QString OldAndNewResult = QStringLiteral("Ann 12/85, Bob 3/40, Nina 1/59, 0/0, 0/0");
const QByteArray OldAndNewFile = "\"Ann\",12,85\r\n\"Bob\",3,40\r\n\"Nina\",1,59\r\n\"\",0,0\r\n\"\",0,0\r\n";
const QByteArray EmptyFile = "\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n";

QStringList bitmapsAnd(const QString& name)
{
    QStringList names{name};
    for (const char* bitmap : bitmap::All)
        names << bitmap;
    names.sort();
    return names;
}

// The fault, made by the user it is meant to stop.
void makeFault(Fault fault, const QString& folder)
{
    const QString file = QDir(folder).filePath(QStringLiteral("Scores.dat"));
    switch (fault) {
    case Fault::FolderInItsPlace: return;
    case Fault::Unreadable:
        QFile::setPermissions(file, {});
        if (QFile(file).open(QIODevice::ReadOnly))
            skipUnprivileged("this user reads a file of mode 000");
        return;
    case Fault::ReadOnlyFile:
        QFile::setPermissions(file, QFileDevice::ReadOwner);
        if (QFile(file).open(QIODevice::WriteOnly | QIODevice::Append))
            skipUnprivileged("this user writes a file of mode 400");
        return;
    case Fault::ReadOnlyFolderAndFile: {
        QFile::setPermissions(file, QFileDevice::ReadOwner);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            skipUnprivileged("this user writes into a folder of mode 500");
        }
        return;
    }
    case Fault::SaveFailsHalfWay: return;
    }
}

// No file of the child may grow past a few bytes: the save's writing stops
// part-way, with an error instead of the signal that would end the process.
void limitFileSize()
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 20;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// The score window's Erase: the table cleared and saved, then read back.
void erase(RealGame& g) { frmScores_cmdErase_Click(g.s, g.files); }

void playAndCheck(Action action, const QString& tableAfter)
{
    RealGame g;
    g.game.Load();
    if (action == Action::LostGame) {
        g.lose("Nina");
        QCOMPARE(g.s.intLevel.value(), 1);
        QCOMPARE(g.s.intTime.value(), 60);
    } else {
        erase(g);
    }
    QCOMPARE(scoreTable(g.s), tableAfter);
    // And the game goes on.
    for (int i = 0; i < 20; ++i)
        g.game.timGame_Timer();
}

void play(Fault fault, Action action, const QString& folder, const QString& tableAfter)
{
    makeFault(fault, folder);
    playAndCheck(action, tableAfter);
}

// What a hostile play folder puts in the score file's place; a link leads
// to something in another folder.
enum class Hostile { Fifo, Socket, LinkToFifo, LinkToNullDevice, LinkToZeroDevice, LinkToFolder };

bool makeHostile(Hostile what, const QString& file, const QString& elsewhere, QString& why)
{
    const QString target = QDir(elsewhere).filePath(QStringLiteral("target"));
    const QByteArray name = QFile::encodeName(file);
    switch (what) {
    case Hostile::Fifo: return mkfifo(name.constData(), 0666) == 0;
    case Hostile::Socket: return makeSocket(file, why);
    case Hostile::LinkToFifo:
        return mkfifo(QFile::encodeName(target).constData(), 0666) == 0 && QFile::link(target, file);
    case Hostile::LinkToNullDevice: return makeDevice(target, makedev(1, 3), why) && QFile::link(target, file);
    case Hostile::LinkToZeroDevice: return makeDevice(target, makedev(1, 5), why) && QFile::link(target, file);
    case Hostile::LinkToFolder: return QDir(elsewhere).mkdir(QStringLiteral("target")) && QFile::link(target, file);
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Hostile)
Q_DECLARE_METATYPE(Action)

class ScoreFileFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void fileKeepsItsBytes_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("tableAfter");
        // A file that can be read but not written gives its old table back
        // after every save; one that cannot be read leaves the table in memory.
        QTest::newRow("folder in its place, lost game") << Fault::FolderInItsPlace << Action::LostGame << NewResult;
        QTest::newRow("folder in its place, erase") << Fault::FolderInItsPlace << Action::Erase << EmptyTable;
        QTest::newRow("unreadable, lost game") << Fault::Unreadable << Action::LostGame << NewResult;
        QTest::newRow("unreadable, erase") << Fault::Unreadable << Action::Erase << EmptyTable;
        QTest::newRow("read-only file, lost game") << Fault::ReadOnlyFile << Action::LostGame << OldTable;
        QTest::newRow("read-only file, erase") << Fault::ReadOnlyFile << Action::Erase << OldTable;
        QTest::newRow("read-only folder and file, lost game")
            << Fault::ReadOnlyFolderAndFile << Action::LostGame << OldTable;
        QTest::newRow("read-only folder and file, erase") << Fault::ReadOnlyFolderAndFile << Action::Erase << OldTable;
        QTest::newRow("save fails half-way, lost game") << Fault::SaveFailsHalfWay << Action::LostGame << OldTable;
        QTest::newRow("save fails half-way, erase") << Fault::SaveFailsHalfWay << Action::Erase << OldTable;
    }

    void fileKeepsItsBytes()
    {
        QFETCH(Fault, fault);
        QFETCH(Action, action);
        QFETCH(QString, tableAfter);
        PlayFolder folder;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        if (fault == Fault::FolderInItsPlace)
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Scores.dat")));
        else
            writeFile(file, TwoResults);

        runUnprivileged(
            folder.path(), [&] { play(fault, action, folder.path(), tableAfter); },
            fault == Fault::SaveFailsHalfWay ? limitFileSize : std::function<void()>{});
        if (QTest::currentTestFailed())
            return;

        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(entriesOf(folder.path()), bitmapsAnd(QStringLiteral("Scores.dat")));
        if (fault == Fault::FolderInItsPlace)
            QVERIFY(QFileInfo(file).isDir() && QDir(file).isEmpty());
        else
            QCOMPARE(fileBytes(file), TwoResults);
    }

    // A folder the game may not add a file to, with a score file it may
    // write: the save writes the file in place.
    void readOnlyFolderSavesInPlace_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("tableAfter");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::newRow("lost game") << Action::LostGame << OldAndNewResult << OldAndNewFile;
        // Shorter than the old table, the erased one is followed by blanks up
        // to the old length, where the reader does not look.
        QTest::newRow("erase") << Action::Erase << EmptyTable
                               << EmptyFile + QByteArray(TwoResults.size() - EmptyFile.size(), ' ');
    }

    void readOnlyFolderSavesInPlace()
    {
        QFETCH(Action, action);
        QFETCH(QString, tableAfter);
        QFETCH(QByteArray, fileAfter);
        PlayFolder folder;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        writeFile(file, TwoResults);

        runUnprivileged(folder.path(), [&] {
            makeFault(Fault::ReadOnlyFolderAndFile, folder.path());
            QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            playAndCheck(action, tableAfter);
        });
        if (QTest::currentTestFailed())
            return;

        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(entriesOf(folder.path()), bitmapsAnd(QStringLiteral("Scores.dat")));
        QCOMPARE(fileBytes(file), fileAfter);
    }

    // Something in the file's place that is no regular file, directly or
    // behind a link: it is neither read nor written nor replaced, the game
    // is done in moments and keeps its table in memory, as for a file it
    // cannot read or write. A link to a null device thus switches saving
    // off. The devices are nodes made for the test, and the game runs as
    // the test's user (root, on the build machine, whom no mode stops).
    void notARegularFile_data()
    {
        QTest::addColumn<Hostile>("what");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("tableAfter");
        const std::pair<const char*, Hostile> cases[] = {
            {"FIFO", Hostile::Fifo},
            {"socket", Hostile::Socket},
            {"link to a FIFO", Hostile::LinkToFifo},
            {"link to a null device", Hostile::LinkToNullDevice},
            {"link to a zero device", Hostile::LinkToZeroDevice},
            {"link to a folder", Hostile::LinkToFolder},
        };
        for (const auto& [name, what] : cases) {
            QTest::addRow("%s, lost game", name) << what << Action::LostGame << NewResult;
            QTest::addRow("%s, erase", name) << what << Action::Erase << EmptyTable;
        }
    }

    void notARegularFile()
    {
        QFETCH(Hostile, what);
        QFETCH(Action, action);
        QFETCH(QString, tableAfter);
        PlayFolder folder;
        QTemporaryDir elsewhere;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        QString why = QStringLiteral("it could not be made");
        if (!makeHostile(what, file, elsewhere.path(), why))
            QSKIP(qPrintable(why));
        const QString before = whatIsAt(file);
        const QStringList elsewhereBefore = entriesOf(elsewhere.path());

        runInChild(20, [&] { playAndCheck(action, tableAfter); });

        QCOMPARE(whatIsAt(file), before);
        QCOMPARE(entriesOf(folder.path()), bitmapsAnd(QStringLiteral("Scores.dat")));
        QCOMPARE(entriesOf(elsewhere.path()), elsewhereBefore);
    }

    // A score file behind a link, to a folder of its own: it is read, and
    // saved beside itself, and the link stays a link.
    void linkToAScoreFileSavesThatFile()
    {
        PlayFolder folder;
        QTemporaryDir elsewhere;
        const QString target = QDir(elsewhere.path()).filePath(QStringLiteral("scores.txt"));
        writeFile(target, TwoResults);
        QVERIFY(QFile::link(target, folder.file(QStringLiteral("Scores.dat"))));
        RealGame g;
        g.game.Load();
        QCOMPARE(scoreTable(g.s), OldTable);
        g.lose("Nina");
        QCOMPARE(scoreTable(g.s), OldAndNewResult);
        QCOMPARE(fileBytes(target), OldAndNewFile);
        QCOMPARE(QFileInfo(folder.file(QStringLiteral("Scores.dat"))).symLinkTarget(), target);
        QCOMPARE(entriesOf(folder.path()), bitmapsAnd(QStringLiteral("Scores.dat")));
        QCOMPARE(entriesOf(elsewhere.path()), QStringList{QStringLiteral("scores.txt")});
    }

    // A byte-order mark before the first record, as some editors write
    // one: the file reads as it would without it, and the next save
    // writes the table without one.
    void byteOrderMarkIsSkipped()
    {
        PlayFolder folder;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        writeFile(file, "\xEF\xBB\xBF" + TwoResults);
        RealGame g;
        g.game.Load();
        QCOMPARE(scoreTable(g.s), OldTable);
        g.lose("Nina");
        QCOMPARE(scoreTable(g.s), OldAndNewResult);
        QCOMPARE(fileBytes(file), OldAndNewFile);
    }

    // A sparse file of gigabytes after two records: no more than the
    // reader's few MiB of it are read, so the game starts at once, and the
    // entries past them keep their values.
    void hugeFileIsReadOnlyInPart()
    {
        PlayFolder folder;
        QFile file(folder.file(QStringLiteral("Scores.dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TwoResults.left(TwoResults.indexOf("\"\"")));
        QVERIFY(file.resize(qint64(2) << 30));
        file.close();

        runInChild(20, [] {
            const qint64 before = bytesRead();
            RealGame g;
            g.game.Load();
            const qint64 read = bytesRead() - before;
            QVERIFY2(before >= 0 && read < (qint64(8) << 20), qPrintable(QStringLiteral("%1 bytes read").arg(read)));
            QCOMPARE(scoreTable(g.s), OldTable);
        });
    }

    // Saves killed part-way, at the step that takes the longest (flushing
    // the new table to the disk) or between writing it and putting it in
    // place: the old table stays whole, with one work file beside it at
    // most however often that happens, and the next save that runs through
    // leaves the table alone in the folder.
    void killedSavesLeaveOneWorkFileAtMost_data()
    {
        QTest::addColumn<QList<long>>("calls");
        QTest::newRow("killed while flushing") << QList<long>{SYS_fsync, SYS_fdatasync};
        QTest::newRow("killed before the replace") << QList<long>{SYS_rename, SYS_renameat, SYS_renameat2};
    }

    void killedSavesLeaveOneWorkFileAtMost()
    {
        QFETCH(QList<long>, calls);
        PlayFolder folder;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        writeFile(file, TwoResults);
        const QStringList alone = bitmapsAnd(QStringLiteral("Scores.dat"));
        for (int kill = 0; kill < 3; ++kill) {
            std::fflush(stdout);
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                alarm(10);
                RealGame g;
                g.game.Load();
                killAt(calls);
                g.lose("Nina");
                _exit(0);
            }
            int status = 0;
            QVERIFY(waitpid(child, &status, 0) == child);
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS, "the save was not killed part-way");
            QCOMPARE(fileBytes(file), TwoResults);
            const QStringList entries = entriesOf(folder.path());
            QVERIFY2(entries.size() <= alone.size() + 1, qPrintable(entries.join(' ')));
        }
        RealGame g;
        g.game.Load();
        g.lose("Nina");
        QCOMPARE(scoreTable(g.s), OldAndNewResult);
        QCOMPARE(fileBytes(file), OldAndNewFile);
        QCOMPARE(entriesOf(folder.path()), alone);
    }

    // Two games saving again and again at once take turns: every read in
    // between finds the one's whole table or the other's, every save goes
    // through, and no work file stays. A save waits a second at most for the
    // other's lock, which a busy machine's disk can outlast, so this runs
    // apart, as faults_score_file_saves_at_once, with the tests on the wall
    // clock.
    void twoGamesSavingAtOnce()
    {
        if (!qEnvironmentVariableIsSet("SKITTERFALL_SAVES_AT_ONCE"))
            QSKIP("run apart, as faults_score_file_saves_at_once");
        PlayFolder folder;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        const QByteArray tables[] = {QByteArray("\"A\",1,1\r\n").repeated(5), QByteArray("\"B\",2,2\r\n").repeated(5)};
        writeFile(file, tables[0]);
        std::fflush(stdout);
        pid_t savers[2] = {};
        for (int i = 0; i < 2; ++i) {
            savers[i] = fork();
            QVERIFY(savers[i] >= 0);
            if (savers[i] == 0) {
                alarm(60);
                {
                    // A save still waiting for the other's is made as the
                    // files go.
                    QtTextFiles files;
                    for (int save = 0; save < 200; ++save) {
                        if (!files.Write("Scores.dat", tables[i].toStdString(), nullptr))
                            _exit(1);
                    }
                }
                _exit(0);
            }
        }
        int reads = 0;
        QByteArray broken;
        int done = 0;
        int failures = 0;
        while (done < 2) {
            const QByteArray bytes = fileBytes(file);
            if (bytes != tables[0] && bytes != tables[1] && broken.isEmpty())
                broken = bytes.isEmpty() ? QByteArray("(nothing)") : bytes;
            ++reads;
            for (pid_t& saver : savers) {
                int status = 0;
                if (saver > 0 && waitpid(saver, &status, WNOHANG) == saver) {
                    saver = 0;
                    ++done;
                    failures += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
                }
            }
        }
        QVERIFY2(broken.isEmpty(), broken.constData());
        QCOMPARE(failures, 0);
        QVERIFY(reads > 1);
        QCOMPARE(entriesOf(folder.path()), bitmapsAnd(QStringLiteral("Scores.dat")));
    }
};

QTEST_GUILESS_MAIN(ScoreFileFaultsTest)
#include "faults_score_file.moc"
