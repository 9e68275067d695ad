// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// The saves that wait for the play folder's lock, with attempts that end as
// the test scripts them and a clock the test moves: how often a waiting save
// is tried and how long each try waits, when it goes ahead without the lock,
// how a later save is made on top of a waiting one, and how the game's end
// finishes them. Nothing here waits on the wall clock.
#include <QtTest>

#include <chrono>
#include <deque>

#include "runtime/posix/pending_saves.h"

using namespace std::chrono_literals;

namespace {

// One attempt as the scripted save saw it: what its content function makes
// of a file that holds "now".
struct Call {
    std::string file;
    std::string made;
    LockWait lock;
};

// Attempts that end as the test queues (Saved once the queue is empty), on
// a clock that moves only when the test says.
struct Scripted {
    std::deque<SaveOutcome> outcomes;
    std::vector<Call> calls;
    std::vector<std::string> notices;
    std::chrono::steady_clock::time_point clock{};

    PendingSaves saves{[this](const std::string& file, const ContentFor& contentFor, LockWait lock) {
                           return attempt(file, contentFor, lock);
                       },
        [this] { return clock; }, [this](const std::string& line) { notices.push_back(line); }};

    SaveOutcome attempt(const std::string& file, const ContentFor& contentFor, LockWait lock)
    {
        calls.push_back({file, contentFor(std::string("now")), lock});
        if (outcomes.empty())
            return SaveOutcome::Saved;
        const SaveOutcome next = outcomes.front();
        outcomes.pop_front();
        return next;
    }

    QStringList made() const
    {
        QStringList all;
        for (const Call& call : calls)
            all << QString::fromStdString(call.made);
        return all;
    }
};

// A save whose content is the file's with a mark of its own after it, so
// that a test sees what each save was made on.
ContentFor adding(const std::string& mark)
{
    return [mark](const std::optional<std::string>& now) { return now.value_or("none") + "+" + mark; };
}

QString waitingIn(const PendingSaves& saves, const std::string& file)
{
    const std::string* content = saves.waiting(file);
    return content ? QString::fromStdString(*content) : QStringLiteral("(none)");
}

} // namespace

Q_DECLARE_METATYPE(SaveOutcome)

class PendingSavesTest : public QObject {
    Q_OBJECT

private slots:
    // One save whose attempts end as the row says, tried again for as long
    // as it waits: it waits while the lock is busy, is done once saved, and
    // is dropped, without another try, when the file cannot be written.
    // The first try waits a moment for the lock, the others not at all.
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
        Scripted s;
        s.outcomes.assign(outcomes.begin(), outcomes.end());

        QCOMPARE(s.saves.save("Scores.dat", "T1", adding("T1")), accepted);
        QCOMPARE(s.calls.front().lock.most, PendingSaves::FirstWait);
        QCOMPARE(waitingIn(s.saves, "Scores.dat"), outcomes.front() == SaveOutcome::Busy ? "T1" : "(none)");
        for (int retry = 0; retry < 10; ++retry) {
            s.clock += PendingSaves::RetryEvery;
            s.saves.retry();
        }
        QCOMPARE(static_cast<int>(s.calls.size()), attempts);
        QCOMPARE(s.made(), QStringList(attempts, QStringLiteral("now+T1")));
        for (std::size_t i = 0; i < s.calls.size(); ++i)
            QVERIFY2(!s.calls[i].lock.thenWithout, "a save went ahead without the lock before its patience was out");
        for (std::size_t i = 1; i < s.calls.size(); ++i)
            QCOMPARE(s.calls[i].lock.most, 0ms);
        QVERIFY(!s.saves.anyWaiting());
    }

    // A lock that stays held is waited for LockPatience from the first try,
    // then the save goes ahead without it, and is done.
    void lockHeldPastThePatienceIsNotWaitedFor()
    {
        Scripted s;
        s.outcomes = {SaveOutcome::Busy, SaveOutcome::Busy, SaveOutcome::Busy};
        QVERIFY(s.saves.save("Scores.dat", "T1", adding("T1")));
        s.clock += PendingSaves::LockPatience - 1ms;
        s.saves.retry();
        QVERIFY(!s.calls.back().lock.thenWithout);
        QVERIFY(s.saves.anyWaiting());
        // A later save counts from the first one's start.
        QVERIFY(s.saves.save("Scores.dat", "T2", adding("T2")));
        s.clock += 1ms;
        s.saves.retry();
        QVERIFY(s.calls.back().lock.thenWithout);
        QCOMPARE(s.calls.back().made, std::string("now+T1+T2"));
        QVERIFY(!s.saves.anyWaiting());
        QCOMPARE(static_cast<int>(s.calls.size()), 4);
    }

    // Saves while one waits, in order: a later save is made on top of the
    // waiting one, as the disk would have had them (an Erase and then a lost
    // game: both reach the file, the lost game's last), and one that fails
    // leaves the waiting one as it was.
    void laterSavesAndWaitingOnes()
    {
        Scripted s;
        using enum SaveOutcome;
        s.outcomes = {Busy, Busy, Failed, Busy, Saved};
        QVERIFY(s.saves.save("Scores.dat", "erased", adding("erased")));
        QVERIFY(s.saves.save("Scores.dat", "lost game", adding("lost")));
        QCOMPARE(waitingIn(s.saves, "Scores.dat"), QStringLiteral("lost game"));
        QVERIFY(!s.saves.save("Scores.dat", "failed", adding("failed")));
        QCOMPARE(waitingIn(s.saves, "Scores.dat"), QStringLiteral("lost game"));
        QCOMPARE(waitingIn(s.saves, "Other.dat"), QStringLiteral("(none)"));
        s.saves.retry();
        s.saves.retry();
        QVERIFY(!s.saves.anyWaiting());
        s.saves.retry();
        QCOMPARE(s.made(),
            (QStringList{
                "now+erased", "now+erased+lost", "now+erased+lost+failed", "now+erased+lost", "now+erased+lost"}));
    }

    // A save that goes through while an older one waits leaves none waiting:
    // the older one is in what it wrote, and must not be written again over
    // whatever the file holds later.
    void savedSaveEndsTheWaitingOne()
    {
        Scripted s;
        s.outcomes = {SaveOutcome::Busy, SaveOutcome::Saved};
        QVERIFY(s.saves.save("Scores.dat", "T1", adding("T1")));
        QVERIFY(s.saves.save("Scores.dat", "T2", adding("T2")));
        QCOMPARE(waitingIn(s.saves, "Scores.dat"), QStringLiteral("(none)"));
        QVERIFY(!s.saves.anyWaiting());
        s.saves.retry();
        s.saves.finish();
        QCOMPARE(s.made(), (QStringList{"now+T1", "now+T1+T2"}));
        QVERIFY(s.notices.empty());
    }

    // At the game's end a waiting save is tried at once; where the lock is
    // still held it says why the game waits, waits for what is left of the
    // patience and then saves without the lock. A save that is done is not
    // made again, and one whose lock is free ends the game without a word.
    void waitingSavesAreFinishedAtTheEnd()
    {
        Scripted s;
        s.outcomes = {SaveOutcome::Busy, SaveOutcome::Saved, SaveOutcome::Busy};
        QVERIFY(s.saves.save("Scores.dat", "T1", adding("T1")));
        QVERIFY(s.saves.save("Done.dat", "T2", adding("T2")));
        s.saves.finish();
        QCOMPARE(s.made(), (QStringList{"now+T1", "now+T2", "now+T1", "now+T1"}));
        QCOMPARE(s.calls[2].lock.most, 0ms);
        QVERIFY(!s.calls[2].lock.thenWithout);
        QCOMPARE(s.calls[3].lock.most, PendingSaves::LockPatience);
        QVERIFY(s.calls[3].lock.thenWithout);
        QCOMPARE(s.notices,
            std::vector<std::string>{"saving Scores.dat: waiting up to 5 seconds for the play folder's lock"});
        QVERIFY(!s.saves.anyWaiting());

        Scripted free;
        free.outcomes = {SaveOutcome::Busy};
        QVERIFY(free.saves.save("Scores.dat", "T1", adding("T1")));
        free.saves.finish();
        QCOMPARE(free.made(), (QStringList{"now+T1", "now+T1"}));
        QVERIFY(free.notices.empty());
    }
};

QTEST_GUILESS_MAIN(PendingSavesTest)
#include "unit_pending_saves.moc"
