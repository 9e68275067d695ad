// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// The yardstick for the game's wake-ups while it plays: a bare Qt Widgets
// window whose one label shows a new number every 300 ms, as the game's
// tick shows a new time, and which does nothing else.

#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label;
    label.setWindowTitle(QStringLiteral("Ticking"));
    label.setFixedSize(439, 278);
    int ticks = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &label, [&] { label.setNum(++ticks); });
    timer.start(300);
    label.show();
    return QApplication::exec();
}
