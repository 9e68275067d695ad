// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "typed_texts.h"

#include <array>

#include "game/score_name.h"

namespace {

constexpr int LongestName = 32767; // UTF-16 units, the dialog's limit

int roll(std::mt19937_64& rng, int below) { return static_cast<int>(rng() % static_cast<unsigned>(below)); }

// Which characters the name rules blank, stated again here rather than
// borrowed, so that the soak checks them.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

int utf16Units(char32_t c) { return c >= 0x10000 ? 2 : 1; }

// Characters a name can hold: the ones the record format uses itself, blanks,
// pasted controls, letters from one to four UTF-8 bytes, combining marks,
// right-to-left text and a byte-order mark.
char32_t nameCharacter(std::mt19937_64& rng)
{
    // clang-format off
    static constexpr std::array<char32_t, 34> Tricky{
        U'"', U',', U'"', U',', U' ', U' ', U'\t', U'\r', U'\n', U'\0', U'\x7F', U'\x85', U'\x9F',
        U'0', U'-', U'9', U'\\', U'\'', U';', U'=',
        U'é', U'ß', U'Ø', U'ж', U'א', U'ش', U'\u0301', U'\u200F', U'\u2028', U'\uFEFF', U'日', U'本',
        U'\U0001F600', U'\U00010348',
    };
    // clang-format on
    if (roll(rng, 3) == 0)
        return Tricky[static_cast<std::size_t>(roll(rng, static_cast<int>(Tricky.size())))];
    return static_cast<char32_t>(U'a' + roll(rng, 26));
}

TypedName nameOf(std::mt19937_64& rng, int units)
{
    TypedName name;
    for (int used = 0; used < units;) {
        char32_t c = nameCharacter(rng);
        if (used + utf16Units(c) > units)
            c = U'z';
        used += utf16Units(c);
        appendUtf8(name.typed, c);
        appendUtf8(name.stored, isControl(c) ? U' ' : c);
    }
    return name;
}

// The longest name in the widest characters: three UTF-8 bytes for each of
// the dialog's 32767 units makes the longest record the file can hold.
TypedName longestWideName()
{
    TypedName name;
    for (int i = 0; i < LongestName; ++i)
        appendUtf8(name.typed, U'語');
    name.stored = name.typed;
    return name;
}

} // namespace

TypedName randomName(std::mt19937_64& rng)
{
    const int kind = roll(rng, 1000);
    if (kind < 60)
        return {};
    if (kind < 62)
        return longestWideName();
    if (kind < 66)
        return nameOf(rng, LongestName - roll(rng, 3));
    if (kind < 100)
        return nameOf(rng, 100 + roll(rng, 2000));
    return nameOf(rng, 1 + roll(rng, 24));
}

LevelText levelText(int n, std::mt19937_64& rng)
{
    const std::string digits = std::to_string(n);
    if (n < 0 || n > 9 || roll(rng, 2) == 0)
        return {digits, n};
    // A one-digit level leaves room for one more character.
    static constexpr std::array<const char*, 6> Forms{"0%", " %", "% ", "+%", "%.", "\t%"};
    std::string text = Forms[static_cast<std::size_t>(roll(rng, static_cast<int>(Forms.size())))];
    text.replace(text.find('%'), 1, digits);
    return {text, n};
}

LevelText junkLevelText(std::mt19937_64& rng)
{
    // A number's text goes through Str, the caption's last two characters
    // and Val: ".5" is " .5", read back as .5, rounded to 0 (ties to even).
    // clang-format off
    static const std::array<LevelText, 34> Junk{{
        {"", {}}, {" ", {}}, {"  ", {}}, {"-", {}}, {"+", {}}, {".", {}}, {"-.", {}}, {"+.", {}},
        {"--", {}}, {"+-", {}}, {"1-", {}}, {"1+", {}}, {"ab", {}}, {"x1", {}}, {"1x", {}}, {"e1", {}},
        {"1e", {}}, {"1d", {}}, {"é", {}}, {"\xEF\xBC\x95", {}}, {"\xF0\x9F\x98\x80", {}}, {"&H", {}},
        {",5", {}}, {"5,", {}},
        {".5", 0}, {".9", 1}, {".0", 0}, {"1.", 1}, {"-0", 0}, {"+0", 0}, {"00", 0}, {"09", 9}, {" 0", 0},
        {"-9", -9},
    }};
    // clang-format on
    return Junk[static_cast<std::size_t>(roll(rng, static_cast<int>(Junk.size())))];
}
