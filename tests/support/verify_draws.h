// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QTest>

#include "doubles/scripted_services.h"

// Every scripted draw was taken, and no more (one more would have thrown).
inline void verifyAllDrawsTaken(const ScriptedGame& g, qsizetype scripted)
{
    QCOMPARE(g.random.taken, int(scripted));
    QVERIFY(g.random.draws.empty());
}
