// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "runtime/conversions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

std::string Str(Integer n)
{
    const int v = n.value();
    return (v >= 0 ? " " : "") + std::to_string(v);
}

std::string Str(double n)
{
    // Fifteen significant digits, no leading zero before the point
    // (0.5 -> " .5"), exponent form for very large and very small numbers:
    // printf's "%.15G" in the C locale. to_chars writes that form with a
    // full stop whatever the locale, which Qt sets from the environment.
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, n == 0 ? 0.0 : n, std::chars_format::general, 15).ptr;
    std::string text(buf, end);
    // "1E+20", "INF", "NAN", as %G has them; not toupper, which follows the
    // locale too (Turkish has another capital i).
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return (n >= 0 || text == "0" ? " " : "") + text;
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number at the start of text (0 when there is none), with the
// digits it needs to see before it counts: a lone sign or point is no number.
std::size_t numberLength(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

double parseNumber(std::string_view number)
{
    // from_chars takes no '+' and no 'D' exponent; it is locale-free, which
    // matters because Qt sets the C locale from the environment.
    std::string plain(number.substr(number.size() && number[0] == '+' ? 1 : 0));
    for (char& c : plain)
        if (c == 'D' || c == 'd')
            c = 'E';
    double value = 0;
    auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small, which from_chars does not say: the C
        // library's reading in the C locale gives the infinity or the zero.
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
        return strtod_l(plain.c_str(), nullptr, cLocale);
    }
    return value;
}

std::string_view skipBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

} // namespace

std::optional<double> numberFromText(std::string_view text)
{
    text = skipBlanks(text);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    const std::size_t length = numberLength(text);
    if (length == 0 || length != text.size())
        return std::nullopt;
    return parseNumber(text);
}

std::optional<std::string> StrOfText(std::string_view text)
{
    const auto number = numberFromText(text);
    if (!number)
        return std::nullopt;
    return Str(*number);
}

double Val(std::string_view text)
{
    text = skipBlanks(text);
    const std::size_t length = numberLength(text);
    return length == 0 ? 0.0 : parseNumber(text.substr(0, length));
}

Integer CInt(double x)
{
    if (!(x >= -32768.5 && x <= 32767.5))
        throw RuntimeError::overflow();
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return Integer(static_cast<int>(std::nearbyint(x)));
}

double Int(double x) { return std::floor(x); }

std::string Right(std::string_view text, int n)
{
    if (n <= 0)
        return {};
    const auto count = static_cast<std::size_t>(n);
    return std::string(text.size() <= count ? text : text.substr(text.size() - count));
}
