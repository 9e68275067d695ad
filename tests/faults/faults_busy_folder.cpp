// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// A play folder whose lock another program holds, as another game saving on
// a slow disk does: a save waits for it in the event loop, never longer than
// a moment in the handler, and is given up only when the file cannot be
// written. First the waiting saves with scripted outcomes, then the real
// file service with the lock held by the test: the score window and the
// restart show the table the file will hold, the file gets it once the lock
// is free, and a save still waiting when the game ends is finished then.
// Last, the save in place (a folder the player cannot add to) killed at
// each of its steps.
#include <QtTest>

#include <chrono>
#include <deque>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/score_window.h"
#include "killed_at.h"
#include "runtime/qt/pending_saves.h"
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

// One attempt as the scripted save saw it.
struct Call {
    std::string file;
    std::string content;
    std::chrono::milliseconds lockWait;
};

// Attempts that end as the test queues: Saved once the queue is empty.
struct ScriptedAttempts {
    std::deque<SaveOutcome> outcomes;
    std::vector<Call> calls;

    PendingSaves::Attempt attempt()
    {
        return [this](const std::string& file, const std::string& content, std::chrono::milliseconds lockWait) {
            calls.push_back({file, content, lockWait});
            if (outcomes.empty())
                return SaveOutcome::Saved;
            const SaveOutcome next = outcomes.front();
            outcomes.pop_front();
            return next;
        };
    }

    QStringList contents() const
    {
        QStringList all;
        for (const Call& call : calls)
            all << QString::fromStdString(call.content);
        return all;
    }
};

// The play folder's lock, held by the test as another game's save holds it.
class FolderLock {
public:
    explicit FolderLock(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0)
            qFatal("the test cannot take the play folder's lock");
    }
    ~FolderLock() { release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    void release()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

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

Q_DECLARE_METATYPE(SaveOutcome)
Q_DECLARE_METATYPE(Action)

class BusyFolderFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // One save whose attempts end as the row says, with the event loop run
    // for long enough to retry it many times: it waits while the lock is
    // busy, is done once saved, and is dropped, without another try, when
    // the file cannot be written.
    void waitingSaveIsRetried_data()
    {
        QTest::addColumn<QList<SaveOutcome>>("outcomes");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("attempts");
        using enum SaveOutcome;
        QTest::newRow("saved at once") << QList<SaveOutcome>{Saved} << true << 1;
        QTest::newRow("busy, then saved") << QList<SaveOutcome>{Busy, Saved} << true << 2;
        QTest::newRow("busy three times, then saved") << QList<SaveOutcome>{Busy, Busy, Busy, Saved} << true << 4;
        QTest::newRow("busy, then the file cannot be written") << QList<SaveOutcome>{Busy, Failed} << true << 2;
        QTest::newRow("the file cannot be written") << QList<SaveOutcome>{Failed} << false << 1;
    }

    void waitingSaveIsRetried()
    {
        QFETCH(QList<SaveOutcome>, outcomes);
        QFETCH(bool, accepted);
        QFETCH(int, attempts);
        ScriptedAttempts scripted;
        scripted.outcomes.assign(outcomes.begin(), outcomes.end());
        PendingSaves saves(scripted.attempt());

        QCOMPARE(saves.save("Scores.dat", "T1"), accepted);
        QCOMPARE(scripted.calls.front().lockWait, PendingSaves::FirstWait);
        if (outcomes.front() == SaveOutcome::Busy)
            QCOMPARE(*saves.waiting("Scores.dat"), std::string("T1"));
        QTRY_COMPARE(static_cast<int>(scripted.calls.size()), attempts);
        // And no more tries after the last.
        QTest::qWait(300);
        QCOMPARE(static_cast<int>(scripted.calls.size()), attempts);
        QCOMPARE(scripted.contents(), QStringList(attempts, QStringLiteral("T1")));
        for (std::size_t i = 1; i < scripted.calls.size(); ++i)
            QCOMPARE(scripted.calls[i].lockWait, 0ms);
        QVERIFY(!saves.waiting("Scores.dat"));
    }

    // Saves while one waits, in order: a later save takes the place of the
    // waiting one (an Erase, then a lost game: the lost game's table is the
    // one written), and one that fails leaves the waiting one as it was.
    void laterSavesAndWaitingOnes()
    {
        ScriptedAttempts scripted;
        using enum SaveOutcome;
        scripted.outcomes = {Busy, Busy, Failed, Busy, Saved};
        PendingSaves saves(scripted.attempt());
        QVERIFY(saves.save("Scores.dat", "erased"));
        QVERIFY(saves.save("Scores.dat", "lost game"));
        QCOMPARE(*saves.waiting("Scores.dat"), std::string("lost game"));
        QVERIFY(!saves.save("Scores.dat", "failed"));
        QCOMPARE(*saves.waiting("Scores.dat"), std::string("lost game"));
        QVERIFY(!saves.waiting("Other.dat"));
        QTRY_VERIFY(!saves.waiting("Scores.dat"));
        QTest::qWait(200);
        QCOMPARE(scripted.contents(), (QStringList{"erased", "lost game", "failed", "lost game", "lost game"}));
    }

    // A save still waiting when the saves go, at the game's end, is made
    // then, waiting for the lock as long as the end allows; one that is
    // done is not made again.
    void waitingSavesAreFinishedAtTheEnd()
    {
        ScriptedAttempts scripted;
        {
            PendingSaves saves(scripted.attempt());
            scripted.outcomes = {SaveOutcome::Busy};
            QVERIFY(saves.save("Scores.dat", "T1"));
            QVERIFY(saves.save("Done.dat", "T2"));
        }
        QCOMPARE(scripted.contents(), (QStringList{"T1", "T2", "T1"}));
        const auto lastWait = scripted.calls.back().lockWait;
        QVERIFY2(lastWait > PendingSaves::FinalWait - 1s && lastWait <= PendingSaves::FinalWait,
            qPrintable(QStringLiteral("the end waited %1 ms for the lock").arg(lastWait.count())));
    }

    // A game lost while another program holds the play folder's lock: the
    // score window and the restart show the new entry, the lost game goes
    // on without the lock, and the file gets the entry as soon as the lock
    // is free, with nothing left beside it.
    void lostGameWhileTheLockIsHeld()
    {
        PlayFolder folder;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        writeFile(file, TwoResults);
        RealGame g;
        QString shown;
        g.forms.onScores = [&](const ScoreWindowHandlers& window) { shown = shownTable(window.load()); };
        g.game.Load();
        FolderLock lock(folder.path());

        g.lose("Nina");
        QCOMPARE(shown, OldAndNewResult);
        QCOMPARE(scoreTable(g.s), OldAndNewResult);
        QTest::qWait(300);
        QCOMPARE(fileBytes(file), TwoResults);

        lock.release();
        QTRY_COMPARE_WITH_TIMEOUT(fileBytes(file), OldAndNewFile, 2000);
        QCOMPARE(tablesIn(folder.path()), QStringList{QStringLiteral("Scores.dat")});
    }

    // Erase and then a lost game, both while the lock is held: each window
    // shows the table of the save before it, and the file gets the last.
    void eraseThenLostGameWhileTheLockIsHeld()
    {
        PlayFolder folder;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        writeFile(file, TwoResults);
        RealGame g;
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
        QTRY_COMPARE_WITH_TIMEOUT(fileBytes(file), NewResultFile, 2000);
        QTest::qWait(200);
        QCOMPARE(fileBytes(file), NewResultFile);
    }

    // A game that ends while its save waits for the lock: it ends once the
    // lock is free, and the file holds its table.
    void gameEndsAfterItsWaitingSave()
    {
        PlayFolder folder;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        writeFile(file, TwoResults);
        FolderLock lock(folder.path());
        std::fflush(stdout);
        const pid_t game = fork();
        QVERIFY(game >= 0);
        if (game == 0) {
            alarm(20);
            // The lock stays the parent's alone.
            lock.release();
            {
                RealGame g;
                g.game.Load();
                g.lose("Nina");
            }
            _exit(0);
        }
        QTest::qWait(700);
        int status = 0;
        const pid_t ended = waitpid(game, &status, WNOHANG);
        QCOMPARE(fileBytes(file), TwoResults);
        lock.release();
        if (ended == 0)
            QCOMPARE(waitpid(game, &status, 0), game);
        QVERIFY2(ended == 0, "the game ended before its save was made");
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QCOMPARE(fileBytes(file), OldAndNewFile);
        QCOMPARE(tablesIn(folder.path()), QStringList{QStringLiteral("Scores.dat")});
    }

    // The save in place, killed as it enters each of its system calls (or
    // never, where it makes no such call): the file holds the old bytes or
    // the whole new ones, never a mix. An erased table is shorter than the
    // old one and is followed by blanks up to the old length, past its
    // fifth line, where the reader does not look.
    void inPlaceSaveKilledAnywhere_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QList<long>>("calls");
        QTest::addColumn<QByteArray>("fileAfter");
        const QByteArray erased = EmptyFile + QByteArray(TwoResults.size() - EmptyFile.size(), ' ');
        const std::pair<const char*, Action> actions[] = {{"lost game", Action::LostGame}, {"erase", Action::Erase}};
        for (const auto& [name, action] : actions) {
            const QByteArray whole = action == Action::LostGame ? OldAndNewFile : erased;
            QTest::addRow("%s, killed as it writes", name)
                << action << QList<long>{SYS_write, SYS_pwrite64} << TwoResults;
            QTest::addRow("%s, killed as it would cut the file", name) << action << QList<long>{SYS_ftruncate} << whole;
            QTest::addRow("%s, killed while flushing", name)
                << action << QList<long>{SYS_fsync, SYS_fdatasync} << whole;
        }
    }

    void inPlaceSaveKilledAnywhere()
    {
        QFETCH(Action, action);
        QFETCH(QList<long>, calls);
        QFETCH(QByteArray, fileAfter);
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
            QCOMPARE(scoreTable(next.s),
                fileAfter == TwoResults          ? OldTable
                    : action == Action::LostGame ? OldAndNewResult
                                                 : QStringLiteral("0/0, 0/0, 0/0, 0/0, 0/0"));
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
