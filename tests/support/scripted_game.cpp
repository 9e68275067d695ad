// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "support/scripted_game.h"

#include <QTest>

ScriptedGame::ScriptedGame()
{
    random.onRunOut = [](const std::string& message) { QTest::qFail(message.c_str(), __FILE__, __LINE__); };
}

ScriptedGame& ScriptedGame::started()
{
    s.strFile = "Scores.dat";
    game.Load();
    return *this;
}
