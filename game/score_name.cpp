// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "game/score_name.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace {

// The code points of valid UTF-8 (shortest forms only, no surrogates, at most
// U+10FFFF); nullopt when the bytes are anything else.
std::optional<std::vector<char32_t>> utf8CodePoints(std::string_view bytes)
{
    std::vector<char32_t> points;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        int length = 0;
        char32_t point = 0;
        // The least value that needs this many bytes; a longer spelling of a smaller one is
        // refused, as C0 80 is, which decodes to 0.
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1, point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, point = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, point = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, point = lead & 0x07, smallest = 0x10000;
        } else {
            return std::nullopt;
        }
        // Checked before the loop below, which indexes the following bytes without a test of its
        // own.
        if (i + static_cast<std::size_t>(length) > bytes.size())
            return std::nullopt;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            // Each following byte adds six low bits: C3 A9 starts as 3 and becomes 0xE9.
            point = (point << 6) | (next & 0x3F);
        }
        if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// Covers CR and LF, which would otherwise end a record's line early, and the range 0x80 to 0x9F,
// which stray bytes can yield when read as Latin-1.
bool isControl(char32_t point) { return point < 0x20 || (point >= 0x7F && point <= 0x9F); }

} // namespace

// Expects a valid code point: surrogates and values above U+10FFFF are not checked here. U+20AC,
// for example, becomes E2 82 AC.
void appendUtf8(std::string& text, char32_t point)
{
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += static_cast<char>(0xE0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (point >> 18));
        text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// One bad sequence makes the whole name Latin-1, its valid parts too. The result is valid UTF-8
// without control characters, so a second pass changes nothing, and names can be passed through on
// both reading and writing.
std::string scoreName(std::string_view bytes)
{
    std::vector<char32_t> points;
    if (auto utf8 = utf8CodePoints(bytes)) {
        points = std::move(*utf8);
    } else {
        // Through uint8_t, because a negative char would widen to a huge code point.
        for (const char byte : bytes)
            points.push_back(static_cast<std::uint8_t>(byte));
    }
    std::string name;
    name.reserve(bytes.size());
    for (const char32_t point : points)
        appendUtf8(name, isControl(point) ? U' ' : point);
    return name;
}
