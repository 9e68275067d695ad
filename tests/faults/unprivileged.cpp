// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "unprivileged.h"

#include <QDirIterator>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs part of a test in a forked child and turns the way the child ends into a QTest result.
// runInChild does the fork, the time limit and the verdict; runUnprivileged wraps it, changing the
// folder's owner around it and dropping root inside the child. skipUnprivileged ends the child
// with exit code Skipped, which the waiting parent reports as QSKIP.
constexpr uid_t Nobody = 65534;
constexpr int Skipped = 77;
constexpr int UnprivilegedSeconds = 60;

void handTo(const QString& folder, uid_t user)
{
    const QByteArray top = QFile::encodeName(folder);
    QVERIFY(chown(top.constData(), user, user) == 0);
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QByteArray path = QFile::encodeName(it.next());
        QVERIFY(lchown(path.constData(), user, user) == 0);
    }
}

} // namespace

void runInChild(int seconds, const std::function<void()>& part, const std::function<void()>& limits)
{
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // With the default action the alarm kills the child, which the parent recognises by
        // WTERMSIG; an inherited handler or ignored signal would hide the timeout.
        std::signal(SIGALRM, SIG_DFL);
        alarm(static_cast<unsigned>(seconds));
        if (limits)
            limits();
        part();
        std::fflush(stdout);
        // _exit skips the exit handlers and static destructors copied from the parent, and stdio
        // flushing too, hence the flush before it.
        _exit(QTest::currentTestFailed() ? 1 : 0);
    }
    int status = 0;
    QVERIFY(waitpid(child, &status, 0) == child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == Skipped)
        QSKIP("the child's part was skipped (the reason is above)");
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        QFAIL(qPrintable(QStringLiteral("the child's part did not end within %1 s").arg(seconds)));
    QVERIFY2(WIFEXITED(status),
        qPrintable(QStringLiteral("the child's part ended by signal %1 (%2)")
                .arg(WTERMSIG(status))
                .arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status))))));
    QVERIFY2(WEXITSTATUS(status) == 0, "the child's part failed (see above)");
}

void runUnprivileged(const QString& folder, const std::function<void()>& part, const std::function<void()>& limits)
{
    const bool root = geteuid() == 0;
    if (root)
        handTo(folder, Nobody);
    runInChild(UnprivilegedSeconds, part, [&] {
        if (limits)
            limits();
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups.
        if (root && (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0))
            skipUnprivileged("running as root, and the switch to the user nobody failed");
    });
    if (root)
        handTo(folder, 0);
}

void skipUnprivileged(const char* reason)
{
    std::printf("SKIP   : %s\n", reason);
    std::fflush(stdout);
    _exit(Skipped);
}
