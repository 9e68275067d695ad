// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// Plays the real game for a long time, headless, and checks its state after
// every handler. Stops at the first broken invariant and prints the seed
// that reproduces it.
//
//   soak_player [--seed N] [--ticks N] [--seconds S]
//
// The same settings come from SKITTERFALL_SOAK_SEED, SKITTERFALL_SOAK_TICKS
// and SKITTERFALL_SOAK_SECONDS; the command line wins. Without a seed a
// fresh one is drawn. The run ends after the ticks or the seconds, whichever
// comes first.
#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "session.h"
#include "soak_failure.h"

namespace {

// Turns the settings into one run of Session and its outcome into text and an exit code. Defaults
// come from Settings, then the environment and after it the arguments overwrite them through the
// same readSetting; a value it refuses ends the program with the usage text and code 2. The
// session plays until one of its limits or a SoakFailure, and the figures are printed in both
// cases.
struct Settings {
    // The first 32-bit draw fills both halves of the seed, and the second is added to that,
    // wrapping on overflow: draws of 1 and 2 give 0x100000003.
    std::uint64_t seed = std::random_device{}() * 0x100000001ull + std::random_device{}();
    long long ticks = SKITTERFALL_SOAK_TICKS;
    double seconds = std::numeric_limits<double>::infinity();
};

bool readSetting(Settings& settings, const std::string& name, const char* value)
{
    // A variable that is not set arrives as null and leaves the default in place.
    if (!value)
        return true;
    char* end = nullptr;
    if (name == "seed")
        settings.seed = std::strtoull(value, &end, 0);
    else if (name == "ticks")
        settings.ticks = std::strtoll(value, &end, 0);
    else if (name == "seconds")
        settings.seconds = std::strtod(value, &end);
    else
        return false;
    // The whole text must be a number: "12x" stops at the x, and an empty text leaves end at its
    // start.
    return end && *end == '\0' && end != value;
}

bool readSettings(Settings& settings, int argc, char** argv)
{
    for (const char* name : {"seed", "ticks", "seconds"}) {
        std::string variable = std::string("SKITTERFALL_SOAK_") + name;
        for (char& c : variable)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!readSetting(settings, name, std::getenv(variable.c_str())))
            return false;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option without a value after it is refused before argv[i + 1] is read.
        if (arg.rfind("--", 0) != 0 || i + 1 >= argc || !readSetting(settings, arg.substr(2), argv[i + 1]))
            return false;
        ++i;
    }
    return true;
}

// A run of this many ticks reaches every handler and every level the level
// select offers many times over; one that missed any has not checked what
// it was run to check.
constexpr long long CoveringTicks = 100000;

// What a run never did, or empty.
std::string missedGround(const SoakFigures& f)
{
    std::string missed;
    const auto expect = [&](long long count, const char* what) {
        if (count == 0)
            missed += missed.empty() ? what : std::string(", ") + what;
    };
    for (std::size_t i = 0; i < f.selected.size(); ++i)
        if (f.selected[i] == 0)
            expect(0, ("level " + std::to_string(static_cast<int>(i) - 9) + " selected").c_str());
    expect(f.bossHits, "a boss hit");
    expect(f.wavesCleared, "a boss wave cleared");
    expect(f.refusedTexts, "a level select text refused");
    expect(f.selectsClosed, "a level select closed");
    expect(f.losses, "a game lost");
    expect(f.namesTyped, "a name typed");
    expect(f.nameDialogsClosed, "a name dialog closed");
    expect(f.erases, "an erase");
    expect(f.pauses, "a pause");
    expect(f.ticksInsideOtherWindows, "a tick under another window");
    return missed;
}

void printFigures(const SoakFigures& f, double wall)
{
    int levelsApplied = 0;
    // Adds one for a level applied at least once, not its count: 3, 0, 1 gives 2.
    for (long long n : f.selected)
        levelsApplied += n > 0;
    std::printf("  %lld ticks in %.1f s (%.0f ticks/s), %.1f days of play simulated\n", f.ticks, wall,
        static_cast<double>(f.ticks) / wall, static_cast<double>(f.simulatedMs) / 86400000.0);
    std::printf("  ticks at levels <= 0: %lld, 1..9: %lld, boss waves: %lld, other 11..99: %lld, 100 on: %lld;"
                " highest level %d\n",
        f.ticksAt[0], f.ticksAt[1], f.ticksAt[2], f.ticksAt[3], f.ticksAt[4], f.highestLevel);
    std::printf("  level select: %lld levels applied (%d of the 109 levels -9..99), %lld texts refused, %lld closed"
                " with the close box\n",
        f.levelSelects, levelsApplied, f.refusedTexts, f.selectsClosed);
    std::printf("  hits: %lld on enemies, %lld on bosses; %lld sweeps (%lld while a tick's box was open), %lld boss"
                " waves cleared\n",
        f.enemyHits, f.bossHits, f.sweeps, f.sweepsInsideTicks, f.wavesCleared);
    std::printf("  %lld games lost: %lld names typed, %lld name dialogs closed, %lld erases; %lld pauses; %lld ticks"
                " under other windows\n",
        f.losses, f.namesTyped, f.nameDialogsClosed, f.erases, f.pauses, f.ticksInsideOtherWindows);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Settings settings;
    if (!readSettings(settings, argc, argv)) {
        std::fprintf(stderr, "usage: soak_player [--seed N] [--ticks N] [--seconds S]\n");
        return 2;
    }
    std::printf("soak: seed %llu, up to %lld ticks\n", static_cast<unsigned long long>(settings.seed), settings.ticks);
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    Session session(settings.seed);
    int status = EXIT_SUCCESS;
    try {
        session.play(settings.ticks, settings.seconds);
        const SoakFigures& figures = session.figures();
        const std::string missed = figures.ticks >= CoveringTicks ? missedGround(figures) : std::string();
        if (missed.empty()) {
            std::printf("soak: passed\n");
        } else {
            std::printf("soak: FAILED: %lld ticks never came to %s\n", figures.ticks, missed.c_str());
            status = EXIT_FAILURE;
        }
    } catch (const SoakFailure& failure) {
        std::printf("soak: FAILED at %s:\n  %s\n  reproduce with: soak_player --seed %llu --ticks %lld\n",
            session.where().c_str(), failure.what(), static_cast<unsigned long long>(settings.seed),
            session.figures().ticks);
        status = EXIT_FAILURE;
    }
    printFigures(session.figures(), std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return status;
}
