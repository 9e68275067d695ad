// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// Each of the eight bitmaps missing, empty, no picture, no regular file or
// far too large, met in play with the real picture loader: the handler that
// needs it ends with the runtime's error naming the file, within seconds and
// without reading a huge file, and the score file is not touched.
#include <QtTest>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <tuple>

#include "game/bitmaps.h"
#include "hostile_files.h"
#include "score_bytes.h"
#include "support/play_folder.h"
#include "support/real_game.h"
#include "unprivileged.h"

namespace {

enum class Damage { Missing, Empty, Text, CutInHeader, Folder, Fifo, LinkToZeroDevice, Huge };

// Ten times what the loader takes at most.
constexpr qint64 HugeFile = qint64(640) << 20;

// Damages the bitmap at path; a link leads into `elsewhere`. false, with the
// reason, when this user or this file system cannot make that damage.
bool damage(const QString& path, Damage how, const QString& elsewhere, QString& why)
{
    const QByteArray bitmap = fileBytes(path);
    QFile::remove(path);
    switch (how) {
    case Damage::Missing: return true;
    case Damage::Empty: writeFile(path, {}); return true;
    case Damage::Text: writeFile(path, "This is not a picture.\n"); return true;
    // The 14-byte file header and part of the 40-byte bitmap header.
    case Damage::CutInHeader: writeFile(path, bitmap.left(40)); return true;
    case Damage::Folder: return QDir().mkdir(path);
    case Damage::Fifo: return mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
    case Damage::LinkToZeroDevice: {
        const QString node = QDir(elsewhere).filePath(QStringLiteral("zero"));
        return makeDevice(node, makedev(1, 5), why) && QFile::link(node, path);
    }
    // The bitmap itself at the start of a sparse file that holds no more.
    case Damage::Huge: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bitmap) == bitmap.size() && file.resize(HugeFile);
    }
    }
    return false;
}

// Runs step until a handler raises a runtime error, at most `times` times.
std::optional<RuntimeError> firstError(int times, const std::function<void()>& step)
{
    for (int i = 0; i < times; ++i) {
        try {
            step();
        } catch (const RuntimeError& e) {
            return e;
        }
    }
    return std::nullopt;
}

// Play that needs the picture soon: each step is one handler.
std::optional<RuntimeError> playUntilNeeded(RealGame& g, const QString& file)
{
    Game& game = g.game;
    auto ticks = [&] { return firstError(2000, [&] { game.timGame_Timer(); }); };
    auto bossHits = [&] { return firstError(40, [&] { game.picBoss_DragOver(0); }); };
    if (file == bitmap::Bug)
        return ticks();
    if (file == bitmap::Fly)
        return g.selectLevel("2"), ticks();
    if (file == bitmap::Cloud)
        return g.selectLevel("4"), ticks();
    if (file == bitmap::Boss1)
        return firstError(1, [&] { g.selectLevel("10"); });
    if (file == bitmap::BossBomb)
        return g.selectLevel("10"), ticks();
    if (file == bitmap::Boss2 || file == bitmap::Boss3)
        return g.selectLevel("10"), bossHits();
    // The explosion: the first bug of level 1 is hit as soon as it is there.
    return firstError(2000, [&] {
        game.timGame_Timer();
        if (g.s.intBadType[0] != kind::Free)
            game.picBad_DragOver(0);
    });
}

} // namespace

Q_DECLARE_METATYPE(Damage)

class PictureFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void handlerEndsWithTheFileNamed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Damage>("how");
        QTest::addColumn<int>("number");
        const std::tuple<const char*, Damage, int> damages[] = {
            {"missing", Damage::Missing, RuntimeError::FileNotFound},
            {"empty", Damage::Empty, RuntimeError::InvalidPicture},
            {"text", Damage::Text, RuntimeError::InvalidPicture},
            {"cut in its header", Damage::CutInHeader, RuntimeError::InvalidPicture},
            {"a folder", Damage::Folder, RuntimeError::PathFileAccessError},
            {"a FIFO", Damage::Fifo, RuntimeError::PathFileAccessError},
            {"a link to a zero device", Damage::LinkToZeroDevice, RuntimeError::PathFileAccessError},
            {"a sparse file of 640 MiB", Damage::Huge, RuntimeError::InvalidPicture},
        };
        for (const char* file : bitmap::All) {
            for (const auto& [name, how, number] : damages)
                QTest::addRow("%s %s", file, name) << QString(file) << how << number;
        }
    }

    void handlerEndsWithTheFileNamed()
    {
        QFETCH(QString, file);
        QFETCH(Damage, how);
        QFETCH(int, number);
        PlayFolder folder;
        QTemporaryDir elsewhere;
        writeFile(folder.file("Scores.dat"), TwoResults);
        QString why = QStringLiteral("it could not be made");
        if (!damage(folder.file(file), how, elsewhere.path(), why))
            QSKIP(qPrintable(why));

        runInChild(20, [&] {
            const qint64 before = bytesRead();
            RealGame g;
            g.game.Load();
            const auto error = playUntilNeeded(g, file);
            const qint64 read = bytesRead() - before;

            QVERIFY2(error.has_value(), "the game played on without the picture");
            QCOMPARE(error->number(), number);
            QCOMPARE(QString::fromStdString(error->file()), file);
            QVERIFY(QString::fromStdString(errorBoxText(*error)).contains('"' + file + '"'));
            QVERIFY2(before >= 0 && read < (qint64(64) << 20), qPrintable(QStringLiteral("%1 bytes read").arg(read)));
        });
        QCOMPARE(fileBytes(folder.file("Scores.dat")), TwoResults);
    }
};

QTEST_GUILESS_MAIN(PictureFaultsTest)
#include "faults_pictures.moc"
