// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QTest>

#include "support/scripted_game.h"

// Every scripted draw was taken, and no more (one more fails the row).
inline void verifyAllDrawsTaken(const ScriptedGame& g, qsizetype scripted)
{
    QCOMPARE(g.random.taken, int(scripted));
    QVERIFY(g.random.draws.empty());
}
