// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// A high-score name as the file holds it and the table keeps it: UTF-8 text
// on one line.
//
// Bytes that are valid UTF-8 are kept as they are. Bytes that are not (a file
// saved in a one-byte code page) are read as Latin-1, one character per byte,
// so ASCII letters stay what they were and nothing is dropped. Control
// characters (C0 with NUL, DEL, and C1) become blanks: a line end inside a
// name would split its record, and the others show as nothing or as boxes.
std::string scoreName(std::string_view bytes);

// Appends a code point (at most U+10FFFF, no surrogate) as UTF-8.
void appendUtf8(std::string& text, char32_t point);
