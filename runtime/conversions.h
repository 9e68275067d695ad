// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/integer.h"

// The runtime's number conversions, with the exact rounding and text forms
// the game's rules are written against.

// A number as text, with one leading blank when it is not negative: 12 -> " 12".
std::string Str(Integer n);
std::string Str(double n);

// A text read as a number and written back with Str; nullopt when the text
// does not read as a number at all (empty, letters, a lone sign or point).
[[nodiscard]] std::optional<std::string> StrOfText(std::string_view text);

// The whole text as a number: blanks around it allowed, a sign, digits with
// an optional point, an optional exponent. nullopt when it is not one.
[[nodiscard]] std::optional<double> numberFromText(std::string_view text);

// The leading number of a text, leading blanks skipped; 0 when there is none.
double Val(std::string_view text);

// Round to nearest with ties to even; Overflow outside -32768..32767.
Integer CInt(double x);

// Floor, as a double so that callers add bases in floating point.
double Int(double x);

// The last n characters of a text (all of it when it is shorter).
std::string Right(std::string_view text, int n);
