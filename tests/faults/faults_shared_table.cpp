// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// Games that share one play folder, each with its own file service as each
// game process has: every result that ranks in the top five reaches the
// file, whichever game saved last and whatever table it read at its start,
// lost one after another or all at once, with the folder's lock free or
// held. A game that saves over another's table writes what it would have
// written had it read that table itself; Erase clears whatever is there.
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

#include "busy_folder.h"
#include "game/score_window.h"
#include "score_bytes.h"
#include "support/play_folder.h"
#include "support/real_game.h"
#include "support/score_table.h"

namespace {

// A game that has read the table, at the level it will be lost at.
void startAt(PatientGame& g, int level)
{
    g.game.Load();
    if (level != 1)
        g.selectLevel(std::to_string(level));
}

// The table the file holds, as a game starting now reads it.
QString tableOnDisk()
{
    PatientGame reader;
    reader.game.Load();
    return scoreTable(reader.s);
}

} // namespace

class SharedTableFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // Two games started on one table, lost in turn: the second's save finds
    // the first's table in the file and writes, byte for byte, what a game
    // that had read it would write; the first game's result stays. Rows
    // where the second result enters, pushes out the weakest, or does not
    // enter at all.
    void gamesLostInTurnKeepBothResults_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<int>("firstLevel");
        QTest::addColumn<int>("secondLevel");
        QTest::addColumn<QString>("tableAfter");
        QTest::newRow("both enter") << TwoResults << 5 << 3
                                    << QStringLiteral("Ann 12/85, Fay 5/99, Bob 3/40, Sam 3/79, 0/0");
        const QByteArray full = "\"A\",9,1\r\n\"B\",8,1\r\n\"C\",7,1\r\n\"D\",6,1\r\n\"E\",2,1\r\n";
        QTest::newRow("each pushes one out")
            << full << 5 << 4 << QStringLiteral("A 9/1, B 8/1, C 7/1, D 6/1, Fay 5/99");
        QTest::newRow("the second does not rank")
            << TwoResults << 5 << 1 << QStringLiteral("Ann 12/85, Fay 5/99, Bob 3/40, Sam 1/59, 0/0");
        QTest::newRow("the second ranks only against its own old table")
            << full << 3 << 2 << QStringLiteral("A 9/1, B 8/1, C 7/1, D 6/1, Fay 3/79");
    }

    void gamesLostInTurnKeepBothResults()
    {
        QFETCH(QByteArray, table);
        QFETCH(int, firstLevel);
        QFETCH(int, secondLevel);
        QFETCH(QString, tableAfter);
        PlayFolder folder;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        writeFile(file, table);
        PatientGame first;
        PatientGame second;
        startAt(first, firstLevel);
        startAt(second, secondLevel);

        first.lose("Fay");
        const QByteArray afterFirst = fileBytes(file);
        second.lose("Sam");
        const QByteArray afterSecond = fileBytes(file);
        QCOMPARE(tableOnDisk(), tableAfter);
        QVERIFY(!first.files.waiting() && !second.files.waiting());

        // What a game that had read the first one's table writes.
        writeFile(file, afterFirst);
        PatientGame reread;
        startAt(reread, secondLevel);
        reread.lose("Sam");
        QCOMPARE(afterSecond, fileBytes(file));
    }

    // A game alone writes exactly the bytes it always wrote, also when its
    // table was damaged: nothing is read back into a table it made itself.
    void gameAloneWritesItsOwnTable()
    {
        PlayFolder folder;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        writeFile(file, "\"Ann\",12,85\r\nnot a record\r\n\"Bob\",3,40\r\n");
        PatientGame g;
        startAt(g, 4);
        g.lose("Fay");
        QCOMPARE(
            fileBytes(file), QByteArray("\"Ann\",12,85\r\n\"Fay\",4,89\r\n\"Bob\",3,40\r\n\"\",0,0\r\n\"\",0,0\r\n"));
        QCOMPARE(scoreTable(g.s), tableOnDisk());
    }

    // Erase is the player's order to clear the table: it clears whatever the
    // other game saved, and the other game's next save enters its result
    // into the cleared table.
    void eraseClearsWhatTheOtherGameSaved()
    {
        PlayFolder folder;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        writeFile(file, TwoResults);
        PatientGame eraser;
        PatientGame other;
        startAt(eraser, 1);
        startAt(other, 6);
        frmScores_cmdErase_Click(eraser.s, eraser.files);
        QCOMPARE(tableOnDisk(), QStringLiteral("0/0, 0/0, 0/0, 0/0, 0/0"));
        other.lose("Max");
        QCOMPARE(tableOnDisk(), QStringLiteral("Max 6/109, 0/0, 0/0, 0/0, 0/0"));
    }

    // Saves that wait for the lock do the same once they get it: two games
    // lost while the lock is held, one of them twice, and a third that
    // saved before; every result is in the file once the lock is free.
    void waitingSavesKeepEveryResult()
    {
        PlayFolder folder;
        const QString file = folder.file(QStringLiteral("Scores.dat"));
        writeFile(file, TwoResults);
        PatientGame early;
        PatientGame twice;
        PatientGame once;
        startAt(early, 2);
        startAt(twice, 7);
        startAt(once, 5);
        early.lose("Eve");
        FolderLock lock(folder.path());
        twice.lose("Tia");
        twice.selectLevel("4");
        twice.lose("Tom");
        once.lose("Ola");
        QVERIFY(twice.files.waiting() && once.files.waiting());
        QCOMPARE(
            fileBytes(file), QByteArray("\"Ann\",12,85\r\n\"Bob\",3,40\r\n\"Eve\",2,69\r\n\"\",0,0\r\n\"\",0,0\r\n"));
        lock.release();
        once.files.retry();
        twice.files.retry();
        QVERIFY(!twice.files.waiting() && !once.files.waiting());
        QCOMPARE(tableOnDisk(), QStringLiteral("Ann 12/85, Tia 7/119, Ola 5/99, Tom 4/89, Bob 3/40"));
    }

    // Games lost at about the same moment, each a process of its own with a
    // result of its own level: with the lock free they take turns; with the
    // lock held by another program they wait for it and then take turns.
    // Either way the file holds the five best of the old table and all the
    // results, none dropped for a worse one.
    void gamesLostAtOnceKeepTheBestFive_data()
    {
        QTest::addColumn<int>("games");
        QTest::addColumn<bool>("lockHeld");
        QTest::addColumn<QString>("tableAfter");
        const QString two = QStringLiteral("Ann 12/85, Bob 3/40, G3 3/79, G2 2/69, 0/0");
        const QString four = QStringLiteral("Ann 12/85, G5 5/99, G4 4/89, Bob 3/40, G3 3/79");
        const QString eight = QStringLiteral("Ann 12/85, G9 9/139, G8 8/129, G7 7/119, G6 6/109");
        QTest::newRow("2 games, lock free") << 2 << false << two;
        QTest::newRow("2 games, lock held") << 2 << true << two;
        QTest::newRow("4 games, lock free") << 4 << false << four;
        QTest::newRow("4 games, lock held") << 4 << true << four;
        QTest::newRow("8 games, lock free") << 8 << false << eight;
        QTest::newRow("8 games, lock held") << 8 << true << eight;
    }

    void gamesLostAtOnceKeepTheBestFive()
    {
        QFETCH(int, games);
        QFETCH(bool, lockHeld);
        QFETCH(QString, tableAfter);
        PlayFolder folder;
        writeFile(folder.file(QStringLiteral("Scores.dat")), TwoResults);
        std::optional<FolderLock> lock;
        if (lockHeld)
            lock.emplace(folder.path());
        // Each game tells when it has read the table and when it has lost;
        // all lose when the test closes the start pipe.
        int start[2];
        int told[2];
        QVERIFY(::pipe(start) == 0 && ::pipe(told) == 0);
        std::fflush(stdout);
        std::vector<pid_t> children;
        for (int i = 0; i < games; ++i) {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                alarm(60);
                if (lock)
                    lock->release();
                ::close(start[1]);
                ::close(told[0]);
                {
                    PatientGame g;
                    const int level = i + 2;
                    startAt(g, level);
                    char ready = 'r';
                    char go = 0;
                    if (::write(told[1], &ready, 1) != 1 || ::read(start[0], &go, 1) != 0)
                        _exit(2);
                    g.lose("G" + std::to_string(i + 2));
                    const char lost = 'l';
                    if (::write(told[1], &lost, 1) != 1)
                        _exit(2);
                }
                _exit(0);
            }
            children.push_back(child);
        }
        ::close(start[0]);
        ::close(told[1]);
        auto hear = [&](int count) {
            for (int heard = 0; heard < count; ++heard) {
                char what = 0;
                if (::read(told[0], &what, 1) != 1)
                    return false;
            }
            return true;
        };
        QVERIFY2(hear(games), "a game did not start");
        ::close(start[1]);
        QVERIFY2(hear(games), "a game did not lose");
        ::close(told[0]);
        if (lock)
            lock->release();
        for (const pid_t child : children) {
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        QCOMPARE(tableOnDisk(), tableAfter);
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("Scores*")}, QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("Scores.dat")});
    }
};

QTEST_GUILESS_MAIN(SharedTableFaultsTest)
#include "faults_shared_table.moc"
