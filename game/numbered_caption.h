// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// A caption the rules write as one of their texts and a number after it:
// the number as Str wrote it or as the player typed it. A window shows the
// text in the player's language and the number as it stands; in English the
// two together are the caption's very bytes, which the level select reads
// back.
struct NumberedCaption {
    const char* text;
    std::string number;

    [[nodiscard]] std::string english() const { return text + number; }
    friend bool operator==(const NumberedCaption& a, const NumberedCaption& b) { return a.english() == b.english(); }
};
