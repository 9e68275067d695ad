// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/qt/end_signals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace {

// The signal handler only writes the signal's number here; the event loop
// reads it, where the game may do anything.
int signalPipe[2] = {-1, -1};

extern "C" void passOn(int signal)
{
    const int saved = errno;
    const auto number = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal for the event loop.
    [[maybe_unused]] const bool passed = ::write(signalPipe[1], &number, 1) == 1;
    errno = saved;
}

} // namespace

void endOnSignals(std::function<void()> beforeEnd)
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [beforeEnd = std::move(beforeEnd)] {
        unsigned char number = 0;
        if (::read(signalPipe[0], &number, 1) != 1)
            return;
        beforeEnd();
        // Ended by the signal itself, as the desktop and the shell expect.
        std::signal(number, SIG_DFL);
        std::raise(number);
    });
    struct sigaction action{};
    action.sa_handler = passOn;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}
