#include "unprivileged.h"

#include <QDirIterator>
#include <QtTest>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;
constexpr int Skipped = 77;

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

void runUnprivileged(const QString& folder, const std::function<void()>& part, const std::function<void()>& limits)
{
    const bool root = geteuid() == 0;
    if (root)
        handTo(folder, Nobody);
    std::fflush(stdout);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        if (limits)
            limits();
        if (root && (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0))
            skipUnprivileged("running as root, and the switch to the user nobody failed");
        part();
        std::fflush(stdout);
        _exit(QTest::currentTestFailed() ? 1 : 0);
    }
    int status = 0;
    QVERIFY(waitpid(child, &status, 0) == child);
    if (root)
        handTo(folder, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == Skipped)
        QSKIP("the unprivileged part was skipped (the reason is above)");
    QVERIFY2(WIFEXITED(status), "the unprivileged part ended by a signal");
    QVERIFY2(WEXITSTATUS(status) == 0, "the unprivileged part failed (see above)");
}

void skipUnprivileged(const char* reason)
{
    std::printf("SKIP   : %s\n", reason);
    std::fflush(stdout);
    _exit(Skipped);
}
