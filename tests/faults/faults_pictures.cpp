// Each of the eight bitmaps missing, empty or no picture, met in play with
// the real picture loader: the handler that needs it ends with the runtime's
// error naming the file, and the score file is not touched.
#include <QtTest>

#include <functional>
#include <optional>

#include "game/bitmaps.h"
#include "real_game.h"
#include "support/play_folder.h"

namespace {

enum class Damage { Missing, Empty, Text, CutInHeader };

void damage(const QString& path, Damage how)
{
    const QByteArray bitmap = fileBytes(path);
    QFile::remove(path);
    switch (how) {
    case Damage::Missing: return;
    case Damage::Empty: writeFile(path, {}); return;
    case Damage::Text: writeFile(path, "This is not a picture.\n"); return;
    // The 14-byte file header and part of the 40-byte bitmap header.
    case Damage::CutInHeader: writeFile(path, bitmap.left(40)); return;
    }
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
        for (const char* file : bitmap::All) {
            QTest::addRow("%s missing", file) << QString(file) << Damage::Missing << int(RuntimeError::FileNotFound);
            QTest::addRow("%s empty", file) << QString(file) << Damage::Empty << int(RuntimeError::InvalidPicture);
            QTest::addRow("%s text", file) << QString(file) << Damage::Text << int(RuntimeError::InvalidPicture);
            QTest::addRow("%s cut in its header", file)
                << QString(file) << Damage::CutInHeader << int(RuntimeError::InvalidPicture);
        }
    }

    void handlerEndsWithTheFileNamed()
    {
        QFETCH(QString, file);
        QFETCH(Damage, how);
        QFETCH(int, number);
        PlayFolder folder;
        writeFile(folder.file("Scores.dat"), TwoResults);
        damage(folder.file(file), how);

        RealGame g;
        g.game.Load();
        const auto error = playUntilNeeded(g, file);

        QVERIFY2(error.has_value(), "the game played on without the picture");
        QCOMPARE(error->number(), number);
        QCOMPARE(QString::fromStdString(error->file()), file);
        QVERIFY(QString::fromStdString(errorBoxText(*error)).contains('"' + file + '"'));
        QCOMPARE(fileBytes(folder.file("Scores.dat")), TwoResults);
    }
};

QTEST_GUILESS_MAIN(PictureFaultsTest)
#include "faults_pictures.moc"
