// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

// The runtime's number conversions on any text, and the level select on any
// typed text: nothing crashes, CInt gives a value in range or the Overflow
// error and nothing else, the whole-text and leading-number readings agree,
// Val only overflows where the number does, and a level applied from the
// frame's caption is one that two characters can spell.
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <locale.h>
#include <string>

#include "doubles/scripted_services.h"
#include "fuzz_require.h"
#include "game/game.h"
#include "runtime/conversions.h"

namespace {

// CInt's result, or nullopt for its Overflow error; any other error is a
// broken property.
std::optional<int> cint(double x)
{
    try {
        const int v = CInt(x).value();
        require(v >= -32768 && v <= 32767 && std::fabs(v - x) <= 0.5, "CInt is not the nearest Integer");
        return v;
    } catch (const RuntimeError& e) {
        require(e.number() == RuntimeError::Overflow, "CInt raised an error other than Overflow");
        require(!(x > -32768.5 && x < 32767.5), "CInt overflowed for a number in range");
        return std::nullopt;
    }
}

// The C library's reading of a decimal number at the start of a text, in the
// C locale whatever the environment says.
double cLibraryNumber(std::string text)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    for (char& ch : text)
        if (ch == 'D' || ch == 'd')
            ch = 'E';
    errno = 0;
    return strtod_l(text.c_str(), nullptr, c);
}

void conversions(const std::string& text)
{
    const double val = Val(text);
    require(!std::isnan(val), "Val gave NaN");
    if (std::isinf(val))
        require(std::isinf(cLibraryNumber(text)), "Val overflowed for a number within range");
    if (const auto whole = numberFromText(text)) {
        require(*whole == val, "the whole text and its leading number read differently");
        const auto shown = StrOfText(text);
        require(shown.has_value() && !shown->empty(), "a number's text gave no Str");
        if (std::isfinite(*whole)) {
            const double back = Val(*shown);
            require(back == *whole || std::fabs(back - *whole) <= 1e-14 * std::fabs(*whole),
                "Str of a number does not read back as the number");
        }
    } else {
        require(!StrOfText(text), "StrOfText took a text that is no number");
    }
    cint(val);
    if (text.size() >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, text.data(), sizeof raw);
        cint(raw);
    }
    if (text.size() >= 2) {
        std::int16_t n;
        std::memcpy(&n, text.data(), sizeof n);
        require(cint(Val(Str(Integer(n)))) == n, "Str of an Integer does not read back");
    }
    Right(text, static_cast<int>(text.size() % 7) - 2);
}

// OK with the text, then the level select's timer, on a game in play.
void levelSelect(const std::string& text)
{
    ScriptedForms forms;
    ScriptedPictures pictures;
    MemoryFiles files;
    QueuedRandom random;
    FixedClock clock;
    Game game(Services{forms, pictures, files, random, clock});
    game.s.strFile = "Scores.dat";
    game.Load();
    game.frmCheat_Load();
    const GameState before = game.s;
    if (!game.frmCheat_cmdOK_Click(text)) {
        require(game.s == before, "a refused text changed the game");
        return;
    }
    try {
        game.timCheat_Timer();
    } catch (const RuntimeError&) {
        require(false, "applying a typed level raised a runtime error");
    }
    const int level = game.s.intLevel.value();
    require(level >= -9 && level <= 99, "the level applied cannot be spelt in two characters");
    require(game.s.intTime == std::min(level * 10 + 50, 150), "the level applied has the wrong time");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    conversions(text);
    levelSelect(text);
    // The dialog takes two characters.
    levelSelect(text.substr(0, 2));
    return 0;
}
