// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include <QTest>

#include <vector>

#include "runtime/random.h"

namespace {

std::vector<float> draw(Random& random, int n)
{
    std::vector<float> values;
    for (int i = 0; i < n; ++i)
        values.push_back(random.Rnd());
    return values;
}

} // namespace

// The game's random generator.
class RandomGenerator : public QObject {
    Q_OBJECT

private slots:
    // Within one tick the clock rarely moves, so MoveBug re-seeds with the
    // value the tick used: that must not replay the tick's draws.
    void reseedWithSameClockValueDoesNotRestart()
    {
        Generator generator;
        generator.Randomize(43200.25);
        const auto first = draw(generator, 5);
        generator.Randomize(43200.25);
        const auto second = draw(generator, 5);
        QVERIFY(first != second);

        // Back to back, without a draw between them, too.
        generator.Randomize(43200.25);
        const auto third = draw(generator, 5);
        generator.Randomize(43200.25);
        generator.Randomize(43200.25);
        QVERIFY(draw(generator, 5) != third);
    }

    // The seed matters: the same history and seed give the same draws, a
    // different clock value different ones.
    void seedDecidesTheSequence()
    {
        Generator a;
        Generator b;
        Generator c;
        a.Randomize(100.0);
        b.Randomize(100.0);
        c.Randomize(100.5);
        const auto fromA = draw(a, 5);
        QCOMPARE(draw(b, 5), fromA);
        QVERIFY(draw(c, 5) != fromA);
    }

    // Every draw is in [0, 1) and the draws spread over the whole range, so
    // that every percentile roll can come up.
    void drawsCoverZeroToOne()
    {
        Generator generator;
        generator.Randomize(1.0);
        std::vector<int> rolls(100, 0);
        for (int i = 0; i < 200000; ++i) {
            if (i % 1000 == 0)
                generator.Randomize(i / 1000);
            const float r = generator.Rnd();
            QVERIFY2(r >= 0.0f && r < 1.0f, qPrintable(QString::number(r, 'g', 9)));
            ++rolls[static_cast<std::size_t>(static_cast<double>(r) * 100)];
        }
        // 2000 expected in each; a spread this far off means the generator
        // favours part of the range.
        for (int roll = 0; roll < 100; ++roll)
            QVERIFY2(rolls[static_cast<std::size_t>(roll)] > 1600 && rolls[static_cast<std::size_t>(roll)] < 2400,
                qPrintable(QString("roll %1 came up %2 times").arg(roll).arg(rolls[static_cast<std::size_t>(roll)])));
    }
};

QTEST_GUILESS_MAIN(RandomGenerator)
#include "unit_generator.moc"
