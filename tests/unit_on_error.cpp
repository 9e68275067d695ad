// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QTest>

#include <stdexcept>
#include <vector>

#include "runtime/on_error.h"
#include "runtime/runtime_error.h"

// The runtime's ways of ignoring errors statement by statement.
class OnError : public QObject {
    Q_OBJECT

private slots:
    // A runtime error ends only the statement it happens in: what the
    // statement did before the error stays, the rest of it does not run, and
    // the next statement runs.
    void resumeNextSkipsTheRestOfTheStatement()
    {
        int before = 0;
        int after = 0;
        int next = 0;
        resumeNext([&] {
            before = 1;
            throw RuntimeError::fileNotFound("bug.bmp");
            after = 1;
        });
        resumeNext([&] { next = 1; });
        QCOMPARE(before, 1);
        QCOMPARE(after, 0);
        QCOMPARE(next, 1);
    }

    // Only the runtime's errors are ignored; a fault of the program itself
    // (or a test double's complaint) still reaches the caller.
    void otherExceptionsPassThrough()
    {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, resumeNext([] { throw std::logic_error("not a runtime error"); }));
        ErrorMode mode;
        mode.begin();
        QVERIFY_THROWS_EXCEPTION(std::logic_error, mode.run([] { throw std::logic_error("not a runtime error"); }));
    }

    // A handler that ignores errors only from some point on: before begin()
    // an error reaches the caller with its number and file, afterwards it
    // is skipped statement by statement.
    void errorModeIgnoresFromBeginOn()
    {
        ErrorMode mode;
        QVERIFY(!mode.ignoring());
        try {
            mode.run([] { throw RuntimeError::fileNotFound("bug.bmp"); });
            QFAIL("the error should have reached the caller");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), int(RuntimeError::FileNotFound));
            QCOMPARE(e.file(), std::string("bug.bmp"));
        }

        mode.begin();
        QVERIFY(mode.ignoring());
        int ran = 0;
        mode.run([&] {
            ++ran;
            throw RuntimeError::overflow();
            ++ran;
        });
        mode.run([&] { ran += 10; });
        QCOMPARE(ran, 11);
    }

    // Inside a statement that ignores errors, a nested statement's error
    // ends only that nested statement.
    void nestedStatementsEndOneLevel()
    {
        ErrorMode mode;
        mode.begin();
        std::vector<int> ran;
        mode.run([&] {
            mode.run([&] {
                ran.push_back(1);
                throw RuntimeError::subscriptOutOfRange();
            });
            ran.push_back(2);
        });
        QCOMPARE(ran, (std::vector<int>{1, 2}));
    }
};

QTEST_GUILESS_MAIN(OnError)
#include "unit_on_error.moc"
