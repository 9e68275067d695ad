// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "support/score_table.h"

#include <QStringList>
#include <QTest>

// Turns one line of text into the state's five score entries and back, splitting and joining on a
// comma and blank, so a name cannot contain that pair.
void setScoreTable(GameState& s, const QString& table)
{
    const QStringList entries = table.split(QStringLiteral(", "));
    if (entries.size() != 5)
        QTest::qFail("a score table needs five entries", __FILE__, __LINE__);
    // qFail records the failure and returns, so a short list still gets here and must not be read
    // past its end.
    for (int i = 0; i < 5 && i < entries.size(); ++i) {
        const QString& entry = entries[i];
        // The last blank ends the name: "Al B 5/10" gives "Al B", 5 and 10. Without one, -1 + 1
        // makes the whole entry numbers.
        const qsizetype blank = entry.lastIndexOf(QLatin1Char(' '));
        const QStringList numbers = entry.mid(blank + 1).split(QLatin1Char('/'));
        s.strScoreName[i] = blank < 0 ? std::string() : entry.left(blank).toStdString();
        s.intScoreLevel[i] = numbers.value(0).toInt();
        s.intScoreTime[i] = numbers.value(1).toInt();
    }
}

QString scoreTable(const GameState& s)
{
    QStringList entries;
    for (int i = 0; i < 5; ++i) {
        const QString numbers = QStringLiteral("%1/%2").arg(s.intScoreLevel[i].value()).arg(s.intScoreTime[i].value());
        const QString name = QString::fromStdString(s.strScoreName[i]);
        entries << (name.isEmpty() ? numbers : name + QLatin1Char(' ') + numbers);
    }
    return entries.join(QStringLiteral(", "));
}
