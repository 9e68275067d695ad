// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// A play folder whose lock another program holds, as another game saving on
// a slow disk does, met by the real file service with the lock held by the
// test: the score window and the restart show the table the file will hold,
// the file gets it once the lock is free, and a save still waiting when the
// game ends is finished then. The retries the event loop would make are
// made by the test, and the saves wait as long as the test needs, so that
// nothing depends on the machine's speed. Last, the save in place (a folder
// the player cannot add to) killed at each of its steps.
#include <QtTest>

#include <chrono>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "busy_folder.h"
#include "game/score_window.h"
#include "killed_at.h"
#include "score_bytes.h"
#include "support/play_folder.h"
#include "support/real_game.h"
#include "support/score_table.h"
#include "unprivileged.h"

using namespace std::chrono_literals;

namespace {

const QString OldTable = QStringLiteral("Ann 12/85, Bob 3/40, 0/0, 0/0, 0/0");
const QString OldAndNewResult = QStringLiteral("Ann 12/85, Bob 3/40, Nina 1/59, 0/0, 0/0");
const QByteArray OldAndNewFile = "\"Ann\",12,85\r\n\"Bob\",3,40\r\n\"Nina\",1,59\r\n\"\",0,0\r\n\"\",0,0\r\n";
const QByteArray EmptyFile = QByteArray("\"\",0,0\r\n").repeated(5);
const QByteArray NewResultFile = "\"Nina\",1,59\r\n" + QByteArray("\"\",0,0\r\n").repeated(4);

QString shownTable(const ScoreRows& rows)
{
    QStringList entries;
    for (const ScoreRow& row : rows) {
        const QString numbers
            = QString::fromStdString(row.level).trimmed() + u'/' + QString::fromStdString(row.time).trimmed();
        entries << (row.name.empty() ? numbers : QString::fromStdString(row.name) + u' ' + numbers);
    }
    return entries.join(QStringLiteral(", "));
}

// The folder's entries besides the bitmaps: the table alone, no work file.
QStringList tablesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("Scores*")}, QDir::Files | QDir::Hidden | QDir::System);
}

enum class Action { LostGame, Erase };

} // namespace

Q_DECLARE_METATYPE(Action)

class BusyFolderFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // A game lost while another program holds the play folder's lock: the
    // score window and the restart show the new entry, the lost game goes
    // on without the lock, and the file gets the entry as soon as the lock
    // is free, with nothing left beside it.
    void lostGameWhileTheLockIsHeld()
    {
        PlayFolder folder;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        writeFile(file, TwoResults);
        PatientGame g;
        QString shown;
        g.forms.onScores = [&](const ScoreWindowHandlers& window) { shown = shownTable(window.load()); };
        g.game.Load();
        FolderLock lock(folder.path());

        g.lose("Nina");
        QCOMPARE(shown, OldAndNewResult);
        QCOMPARE(scoreTable(g.s), OldAndNewResult);
        QVERIFY(g.files.waiting());
        g.files.retry();
        QVERIFY(g.files.waiting());
        QCOMPARE(fileBytes(file), TwoResults);

        lock.release();
        g.files.retry();
        QVERIFY(!g.files.waiting());
        QCOMPARE(fileBytes(file), OldAndNewFile);
        QCOMPARE(tablesIn(folder.path()), QStringList{QStringLiteral("Scores.dat")});
    }

    // Erase and then a lost game, both while the lock is held: each window
    // shows the table of the save before it, and the file gets the last.
    void eraseThenLostGameWhileTheLockIsHeld()
    {
        PlayFolder folder;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        writeFile(file, TwoResults);
        PatientGame g;
        QStringList shown;
        g.forms.onScores = [&](const ScoreWindowHandlers& window) { shown << shownTable(window.load()); };
        g.game.Load();
        FolderLock lock(folder.path());

        shown << shownTable(frmScores_cmdErase_Click(g.s, g.files));
        g.lose("Nina");
        QCOMPARE(shown,
            (QStringList{QStringLiteral("0/0, 0/0, 0/0, 0/0, 0/0"), QStringLiteral("Nina 1/59, 0/0, 0/0, 0/0, 0/0")}));
        QCOMPARE(fileBytes(file), TwoResults);

        lock.release();
        g.files.retry();
        QVERIFY(!g.files.waiting());
        QCOMPARE(fileBytes(file), NewResultFile);
        g.files.retry();
        QCOMPARE(fileBytes(file), NewResultFile);
    }

    // A game that ends while its save waits for the lock: it ends once the
    // lock is free, and the file holds its table. The game tells the test
    // that its save waits, and cannot end before the test frees the lock.
    void gameEndsAfterItsWaitingSave()
    {
        PlayFolder folder;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        writeFile(file, TwoResults);
        FolderLock lock(folder.path());
        int told[2];
        QVERIFY(::pipe(told) == 0);
        std::fflush(stdout);
        const pid_t game = fork();
        QVERIFY(game >= 0);
        if (game == 0) {
            alarm(60);
            // The lock stays the parent's alone.
            lock.release();
            ::close(told[0]);
            {
                PatientGame g;
                g.game.Load();
                g.lose("Nina");
                const char waits = g.files.waiting() ? 'w' : 's';
                if (::write(told[1], &waits, 1) != 1)
                    _exit(2);
            }
            _exit(0);
        }
        ::close(told[1]);
        char waits = 0;
        QCOMPARE(::read(told[0], &waits, 1), ssize_t(1));
        ::close(told[0]);
        int status = 0;
        const pid_t ended = waitpid(game, &status, WNOHANG);
        QCOMPARE(fileBytes(file), TwoResults);
        lock.release();
        if (ended == 0)
            QCOMPARE(waitpid(game, &status, 0), game);
        QCOMPARE(waits, 'w');
        QVERIFY2(ended == 0, "the game ended before its save was made");
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QCOMPARE(fileBytes(file), OldAndNewFile);
        QCOMPARE(tablesIn(folder.path()), QStringList{QStringLiteral("Scores.dat")});
    }

    // The save in place, killed as it enters each of its system calls (or
    // never, where it makes no such call): the file holds the old table or
    // the whole new one, never a mix. A longer table first writes its new
    // room past the old table's end and flushes it, then writes over the
    // old table: killed in between, the file reads as the old table. An
    // erased table is shorter than the old one and is followed by blanks up
    // to the old length, past its fifth line, where the reader does not look.
    void inPlaceSaveKilledAnywhere_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QList<long>>("calls");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::addColumn<QString>("tableAfter");
        const QByteArray erased = EmptyFile + QByteArray(TwoResults.size() - EmptyFile.size(), ' ');
        const QString erasedTable = QStringLiteral("0/0, 0/0, 0/0, 0/0, 0/0");
        const QList<long> writes{SYS_write, SYS_pwrite64};
        const QList<long> cut{SYS_ftruncate};
        const QList<long> flushes{SYS_fsync, SYS_fdatasync};
        QTest::newRow("lost game, killed as it writes") << Action::LostGame << writes << TwoResults << OldTable;
        QTest::newRow("lost game, killed as it would cut the file")
            << Action::LostGame << cut << OldAndNewFile << OldAndNewResult;
        QTest::newRow("lost game, killed while flushing its new room")
            << Action::LostGame << flushes << TwoResults + OldAndNewFile.mid(TwoResults.size()) << OldTable;
        QTest::newRow("erase, killed as it writes") << Action::Erase << writes << TwoResults << OldTable;
        QTest::newRow("erase, killed as it would cut the file") << Action::Erase << cut << erased << erasedTable;
        QTest::newRow("erase, killed while flushing") << Action::Erase << flushes << erased << erasedTable;
    }

    void inPlaceSaveKilledAnywhere()
    {
        QFETCH(Action, action);
        QFETCH(QList<long>, calls);
        QFETCH(QByteArray, fileAfter);
        QFETCH(QString, tableAfter);
        PlayFolder folder;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        writeFile(file, TwoResults);

        runUnprivileged(folder.path(), [&] {
            // The folder takes no new file; the table may be written.
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            std::fflush(stdout);
            const pid_t game = fork();
            QVERIFY(game >= 0);
            if (game == 0) {
                alarm(10);
                RealGame g;
                g.game.Load();
                killAt(calls);
                if (action == Action::LostGame)
                    g.lose("Nina");
                else
                    frmScores_cmdErase_Click(g.s, g.files);
                _exit(0);
            }
            int status = 0;
            QVERIFY(waitpid(game, &status, 0) == game);
            QVERIFY(
                (WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
            QCOMPARE(fileBytes(file), fileAfter);
            RealGame next;
            next.game.Load();
            QCOMPARE(scoreTable(next.s), tableAfter);
            QFile::setPermissions(
                folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(tablesIn(folder.path()), QStringList{QStringLiteral("Scores.dat")});
    }
};

QTEST_GUILESS_MAIN(BusyFolderFaultsTest)
#include "faults_busy_folder.moc"
