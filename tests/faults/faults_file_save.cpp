// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// One save of the score file, in a real folder: what its content is made
// of, how it meets the folder's lock (held, or none to be had on the file
// system: this program's own flock stands before the C library's and fails
// as NFS and lockless file systems do), and the files of other users beside
// it in a shared folder, which only root can make for the test.
#include <QtTest>

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "busy_folder.h"
#include "runtime/posix/file_save.h"
#include "score_bytes.h"
#include "unprivileged.h"

using namespace std::chrono_literals;

namespace {

// The error flock gives, as a file system without locks would; 0 for the
// real flock.
int lockError = 0;

constexpr uid_t Nobody = 65534;
constexpr uid_t SomeoneElse = 12345;

ContentFor always(const std::string& content)
{
    return [content](const std::optional<std::string>&) { return content; };
}

struct Folder {
    QTemporaryDir dir;
    QString file(const QString& name = QStringLiteral("Scores.dat")) const { return dir.filePath(name); }
    std::string scores() const { return file().toStdString(); }
};

ino_t inodeOf(const QString& path)
{
    struct stat info{};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

void own(const QString& path, uid_t user, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(::lchown(name.constData(), user, user) == 0);
    QVERIFY(::chmod(name.constData(), mode) == 0);
}

// Part of a test as the player, nobody, in a folder the player owns, beside
// files of another user's that root made.
void asPlayer(const std::function<void()>& part)
{
    runInChild(20, part, [] {
        if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)
            skipUnprivileged("the switch to the user nobody failed");
    });
}

} // namespace

Q_DECLARE_METATYPE(SaveOutcome)

extern "C" int flock(int fd, int operation)
{
    static const auto real = reinterpret_cast<int (*)(int, int)>(::dlsym(RTLD_NEXT, "flock"));
    if (lockError != 0) {
        errno = lockError;
        return -1;
    }
    return real(fd, operation);
}

class FileSaveFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // The content is made from the file as the save finds it, under the
    // lock: its bytes, or nothing where there is no file.
    void contentIsMadeOfTheFileAsItIs()
    {
        Folder folder;
        std::vector<std::optional<std::string>> seen;
        const ContentFor adding = [&](const std::optional<std::string>& now) {
            seen.push_back(now);
            return now.value_or("") + "x";
        };
        QCOMPARE(saveFile(folder.scores(), adding, {0ms}), SaveOutcome::Saved);
        QCOMPARE(saveFile(folder.scores(), adding, {0ms}), SaveOutcome::Saved);
        QCOMPARE(fileBytes(folder.file()), QByteArray("xx"));
        QCOMPARE(seen, (std::vector<std::optional<std::string>>{std::nullopt, std::string("x")}));
    }

    // A lock another program holds makes the save wait for it, and say Busy
    // after the wait without touching the file, unless told to save
    // without it then.
    void heldLockDelaysTheSave()
    {
        Folder folder;
        writeFile(folder.file(), TwoResults);
        FolderLock lock(folder.dir.path());
        QCOMPARE(saveFile(folder.scores(), always("new"), {10ms}), SaveOutcome::Busy);
        QCOMPARE(fileBytes(folder.file()), TwoResults);
        QCOMPARE(saveFile(folder.scores(), always("new"), {10ms, true}), SaveOutcome::Saved);
        QCOMPARE(fileBytes(folder.file()), QByteArray("new"));
    }

    // Where the file system gives no lock, the save goes ahead at once.
    void noLockToBeHadSavesWithoutIt_data()
    {
        QTest::addColumn<int>("error");
        QTest::newRow("NFS: EBADF") << EBADF;
        QTest::newRow("ENOLCK") << ENOLCK;
        QTest::newRow("EOPNOTSUPP") << EOPNOTSUPP;
        QTest::newRow("EINVAL") << EINVAL;
    }
    void noLockToBeHadSavesWithoutIt()
    {
        QFETCH(int, error);
        Folder folder;
        writeFile(folder.file(), TwoResults);
        lockError = error;
        const SaveOutcome outcome = saveFile(folder.scores(), always("new"), {1000ms});
        lockError = 0;
        QCOMPARE(outcome, SaveOutcome::Saved);
        QCOMPARE(fileBytes(folder.file()), QByteArray("new"));
    }

    // The work file's name is new for every save: nothing of that name
    // beforehand (the name older versions used, a folder even) turns a save
    // into one in place, and the player's own leftovers of killed saves go.
    void workFileNameCannotBeBlocked()
    {
        Folder folder;
        writeFile(folder.file(), TwoResults);
        QVERIFY(QDir(folder.dir.path()).mkdir(QStringLiteral("Scores.dat.new")));
        writeFile(folder.file(QStringLiteral("Scores.dat.new-Ab12Cd")), "left by a killed save");
        writeFile(folder.file(QStringLiteral("Scores.dat.new-toolongname")), "not a work file");
        const ino_t before = inodeOf(folder.file());
        QCOMPARE(saveFile(folder.scores(), always("new"), {0ms}), SaveOutcome::Saved);
        QVERIFY2(inodeOf(folder.file()) != before, "the table was written in place");
        QCOMPARE(fileBytes(folder.file()), QByteArray("new"));
        QCOMPARE(QDir(folder.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            (QStringList{"Scores.dat", "Scores.dat.new", "Scores.dat.new-toolongname"}));
    }

    // Other users' files beside the player's table. In a shared sticky
    // folder, another user's leftover work files neither stop the player's
    // save from replacing the table nor are removed. In the player's own
    // folder, another user's table the player cannot write is replaced where
    // its owner may write it (that user's save left it theirs), and kept
    // where nobody may (made read-only on purpose).
    void otherUsersFiles_data()
    {
        QTest::addColumn<uid_t>("folderOwner");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<uid_t>("tableOwner");
        QTest::addColumn<int>("tableMode");
        QTest::addColumn<SaveOutcome>("outcome");
        QTest::newRow("shared sticky folder, the player's table")
            << uid_t(0) << 01777 << Nobody << 0644 << SaveOutcome::Saved;
        QTest::newRow("the player's folder, their table, theirs to write")
            << Nobody << 0755 << SomeoneElse << 0644 << SaveOutcome::Saved;
        QTest::newRow("the player's folder, their table, read-only")
            << Nobody << 0755 << SomeoneElse << 0444 << SaveOutcome::Failed;
    }
    void otherUsersFiles()
    {
        QFETCH(uid_t, folderOwner);
        QFETCH(int, folderMode);
        QFETCH(uid_t, tableOwner);
        QFETCH(int, tableMode);
        QFETCH(SaveOutcome, outcome);
        if (::geteuid() != 0)
            QSKIP("only root can make another user's files for the test");
        Folder folder;
        writeFile(folder.file(), TwoResults);
        writeFile(folder.file(QStringLiteral("Scores.dat.new")), "theirs");
        writeFile(folder.file(QStringLiteral("Scores.dat.new-Xy12Zw")), "theirs too");
        own(folder.dir.path(), folderOwner, static_cast<mode_t>(folderMode));
        own(folder.file(), tableOwner, static_cast<mode_t>(tableMode));
        own(folder.file(QStringLiteral("Scores.dat.new")), SomeoneElse, 0644);
        own(folder.file(QStringLiteral("Scores.dat.new-Xy12Zw")), SomeoneElse, 0644);
        const ino_t before = inodeOf(folder.file());
        asPlayer([&] { QCOMPARE(saveFile(folder.scores(), always("new"), {0ms}), outcome); });
        QCOMPARE(fileBytes(folder.file()), outcome == SaveOutcome::Saved ? QByteArray("new") : TwoResults);
        QCOMPARE(inodeOf(folder.file()) != before, outcome == SaveOutcome::Saved);
        QCOMPARE(fileBytes(folder.file(QStringLiteral("Scores.dat.new"))), QByteArray("theirs"));
        QCOMPARE(fileBytes(folder.file(QStringLiteral("Scores.dat.new-Xy12Zw"))), QByteArray("theirs too"));
        own(folder.dir.path(), 0, 0700);
    }
};

QTEST_GUILESS_MAIN(FileSaveFaultsTest)
#include "faults_file_save.moc"
