// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "doubles/scripted_services.h"
#include "game/game.h"
#include "game/score_file.h"
#include "runtime/qt/qt_pictures.h"
#include "runtime/qt/qt_text_files.h"

// The game with the real generator, pictures and score file of the working
// directory, and windows that answer as the test queues: the score window
// reads the table, as the real one does when it opens.
struct RealGame {
    ScriptedForms forms;
    QtPictures pictures;
    QtTextFiles files;
    Generator random{20251222};
    FixedClock clock;
    Game game{Services{forms, pictures, files, random, clock}};
    GameState& s = game.s;

    RealGame()
    {
        s.strFile = "Scores.dat";
        forms.onScores = [this] { ReadScoreTable(s, files); };
    }

    // The level select: the dialog opens, OK with the text, its timer fires.
    void selectLevel(const std::string& text)
    {
        game.frmCheat_Load();
        game.frmCheat_cmdOK_Click(text);
        game.timCheat_Timer();
    }
};

// A score file as the game writes it, of two results.
inline const QByteArray TwoResults = "\"Ann\",12,85\r\n\"Bob\",3,40\r\n\"\",0,0\r\n\"\",0,0\r\n\"\",0,0\r\n";

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}
