#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "runtime/services.h"

// Stops the fuzzer on a broken property; libFuzzer keeps the input that did it.
inline void require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// A score file whose bytes are the fuzz input, split into lines the way the
// game's file reader splits a file: CR LF, LF or a lone CR end a line, a line
// longer than asked comes back cut to one byte more, no more lines than
// asked are given, and none that the byte limit cuts. It remembers what was asked and what it gave.
class BytesFile final : public TextFiles {
public:
    explicit BytesFile(std::string bytes) : bytes_(std::move(bytes)) { }

    std::optional<std::vector<std::string>> ReadLines(const std::string&, int maxLines, int maxLineBytes, int maxBytes) override;
    bool Write(const std::string&, const std::string& content) override;

    const std::string& bytes() const { return bytes_; }
    int reads = 0;
    int mostLinesAsked = 0;
    std::vector<std::string> given;

private:
    std::string bytes_;
};

// Services for rules that need none of them here: no window opens, pictures
// are only names, the generator and the clock stand still.
class QuietForms final : public Forms {
public:
    void MsgBox(const std::string&, const std::string&) override { }
    std::optional<std::string> ShowName() override { return std::nullopt; }
    void ShowScores() override { }
    void ShowCheat() override { }
    void End() override { }
};

class NamedPictures final : public Pictures {
public:
    Picture LoadPicture(const std::string& file) override { return Picture{file, nullptr}; }
};

class MiddleRandom final : public Random {
public:
    void Randomize(double) override { }
    float Rnd() override { return 0.5f; }
};

class StillClock final : public Clock {
public:
    double Timer() override { return 43200; }
};
