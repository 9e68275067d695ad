// A score file the game cannot read or write, or whose save fails half-way,
// met by a lost game and by Erase with the real file service: the game goes
// on, the file on disk keeps every byte it had and nothing is left beside it,
// and the table holds what the rules say (the old table read back, or the
// new one when the file cannot be read either). Permissions are tried as a
// user they stop, also when the tests run as root.
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include "game/bitmaps.h"
#include "real_game.h"
#include "support/play_folder.h"
#include "support/score_table.h"
#include "unprivileged.h"

namespace {

enum class Fault { FolderInItsPlace, Unreadable, ReadOnlyFile, ReadOnlyFolder, SaveFailsHalfWay };
enum class Action { LostGame, Erase };

const QString OldTable = QStringLiteral("Ann 12/85, Bob 3/40, 0/0, 0/0, 0/0");
const QString EmptyTable = QStringLiteral("0/0, 0/0, 0/0, 0/0, 0/0");
const QString NewResult = QStringLiteral("Nina 1/59, 0/0, 0/0, 0/0, 0/0");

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
    case Fault::ReadOnlyFolder: {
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

// The bug of slot 0 at the man: the next tick loses, asks a name, saves the
// table, shows it and starts again.
void loseAGame(RealGame& g)
{
    g.s.intBadType[0] = kind::Bug;
    g.s.picBad[0].Left = 700;
    g.s.picBad[0].Top = 2550;
    g.s.picBad[0].Picture = g.pictures.LoadPicture(bitmap::Bug);
    g.forms.names.push_back("Nina");
    g.game.timGame_Timer();
}

// The score window's Erase: the table cleared and saved, then read back.
void erase(RealGame& g)
{
    EraseScoreTable(g.s, g.files);
    ReadScoreTable(g.s, g.files);
}

void play(Fault fault, Action action, const QString& folder, const QString& tableAfter)
{
    makeFault(fault, folder);
    RealGame g;
    g.game.Load();
    if (action == Action::LostGame) {
        loseAGame(g);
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

} // namespace

Q_DECLARE_METATYPE(Fault)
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
        QTest::newRow("read-only folder, lost game") << Fault::ReadOnlyFolder << Action::LostGame << OldTable;
        QTest::newRow("read-only folder, erase") << Fault::ReadOnlyFolder << Action::Erase << OldTable;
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
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
            bitmapsAnd(QStringLiteral("Scores.dat")));
        if (fault == Fault::FolderInItsPlace)
            QVERIFY(QFileInfo(file).isDir() && QDir(file).isEmpty());
        else
            QCOMPARE(fileBytes(file), TwoResults);
    }
};

QTEST_GUILESS_MAIN(ScoreFileFaultsTest)
#include "faults_score_file.moc"
