// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "doubles/scripted_services.h"
#include "runtime/services.h"

// Stops the fuzzer on a broken property; libFuzzer keeps the input that did it.
inline void require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// A score file whose bytes are the fuzz input, split into lines as the game's
// file reader splits a file (runtime/text_lines.h). It remembers what was
// asked and what it gave.
class BytesFile final : public TextFiles {
public:
    explicit BytesFile(std::string bytes) : bytes_(std::move(bytes)) { }

    std::optional<std::vector<std::string>> ReadLines(
        const std::string&, int maxLines, int maxLineBytes, int maxBytes) override;
    bool Write(const std::string&, const std::string& content) override;

    const std::string& bytes() const { return bytes_; }
    int reads = 0;
    int mostLinesAsked = 0;
    std::vector<std::string> given;

private:
    std::string bytes_;
};

// A generator that stands still, for rules whose draws do not matter here.
class MiddleRandom final : public Random {
public:
    void Randomize(double) override { }
    float Rnd() override { return 0.5f; }
};
