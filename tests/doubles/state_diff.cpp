// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "doubles/state_diff.h"

#include <charconv>
#include <cstddef>
#include <vector>

namespace {

// Compares two game states, or parts of them, and gives the differences as one line of text. An
// overload of compare walks each structure or array, adding to the name as it goes down, until the
// generic compare meets a plain value and appends a line if the two sides differ. The shown
// overloads turn those values into text, and listed joins the collected lines for the public
// functions at the end. The overloads share only the list of lines, which they extend in field
// order.
std::string shown(int v) { return std::to_string(v); }
std::string shown(Integer v) { return std::to_string(v.value()); }
std::string shown(bool v) { return v ? "true" : "false"; }
// Quotes make an empty string or a trailing blank visible in the message.
std::string shown(const std::string& v) { return '"' + v + '"'; }

// The shortest text that reads back as the same Single.
std::string shown(Single v)
{
    // to_chars writes no terminating zero, so the string is built from the range up to the
    // returned end.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

using Lines = std::vector<std::string>;

// Takes the types that have no overload of their own below, and needs == and a shown overload for
// them. Enabled true against false in "s.timGame" gives "s.timGame.Enabled true, expected false".
template <class T>
void compare(Lines& out, const std::string& name, const T& actual, const T& expected)
{
    if (!(actual == expected))
        out.push_back(name + ' ' + shown(actual) + ", expected " + shown(expected));
}

void compare(Lines& out, const std::string& name, const Picture& actual, const Picture& expected)
{
    compare(out, name + ".file", actual.file, expected.file);
    // Pixel data is only reported as different, without its values, which shown has no way to
    // print.
    if (actual.data != expected.data)
        out.push_back(name + ".data: other pixels");
}

void compare(Lines& out, const std::string& name, const Box& actual, const Box& expected)
{
    // Binds every field: a field added to Box builds here only once it is
    // compared too. So for the other structures.
    const auto& [Left, Top, Picture] = actual;
    compare(out, name + ".Left", Left, expected.Left);
    compare(out, name + ".Top", Top, expected.Top);
    // Picture is the bound field here and hides the type of that name.
    compare(out, name + ".Picture", Picture, expected.Picture);
}

void compare(Lines& out, const std::string& name, const TimerState& actual, const TimerState& expected)
{
    const auto& [Interval, Enabled] = actual;
    compare(out, name + ".Interval", Interval, expected.Interval);
    compare(out, name + ".Enabled", Enabled, expected.Enabled);
}

// Overloads for structures held in arrays must stand above this template: declared later, they
// would not be found from its body.
template <class T, std::size_t N>
void compare(Lines& out, const std::string& name, const CheckedArray<T, N>& actual, const CheckedArray<T, N>& expected)
{
    for (int i = 0; i < CheckedArray<T, N>::size(); ++i)
        compare(out, name + '[' + std::to_string(i) + ']', actual[i], expected[i]);
}

void compare(Lines& out, const std::string& name, const GameState& actual, const GameState& e)
{
    // Names bind by position, while the fields of e are found by name. Two fields of one type
    // swapped in GameState but not here would be compared crosswise and still build.
    const auto& [intLevel, intTime, intBadType, sngBossHealth, intCount, intPos, intTotal, intFlap, intChance,
        intNewType, strFile, strScoreName, intScoreLevel, intScoreTime, picBad, picBoss, fraGameCaption, lblTimeCaption,
        mnuPauseCaption, picBombDragMode, timGame, timExplode, timCheat]
        = actual;
    const std::string n = name + '.';
    compare(out, n + "intLevel", intLevel, e.intLevel);
    compare(out, n + "intTime", intTime, e.intTime);
    compare(out, n + "intBadType", intBadType, e.intBadType);
    compare(out, n + "sngBossHealth", sngBossHealth, e.sngBossHealth);
    compare(out, n + "intCount", intCount, e.intCount);
    compare(out, n + "intPos", intPos, e.intPos);
    compare(out, n + "intTotal", intTotal, e.intTotal);
    compare(out, n + "intFlap", intFlap, e.intFlap);
    compare(out, n + "intChance", intChance, e.intChance);
    compare(out, n + "intNewType", intNewType, e.intNewType);
    compare(out, n + "strFile", strFile, e.strFile);
    compare(out, n + "strScoreName", strScoreName, e.strScoreName);
    compare(out, n + "intScoreLevel", intScoreLevel, e.intScoreLevel);
    compare(out, n + "intScoreTime", intScoreTime, e.intScoreTime);
    compare(out, n + "picBad", picBad, e.picBad);
    compare(out, n + "picBoss", picBoss, e.picBoss);
    // Captions are compared by their English text, so two with the same English count as equal.
    compare(out, n + "fraGameCaption", fraGameCaption.english(), e.fraGameCaption.english());
    compare(out, n + "lblTimeCaption", lblTimeCaption.english(), e.lblTimeCaption.english());
    compare(out, n + "mnuPauseCaption", mnuPauseCaption, e.mnuPauseCaption);
    compare(out, n + "picBombDragMode", picBombDragMode, e.picBombDragMode);
    compare(out, n + "timGame", timGame, e.timGame);
    compare(out, n + "timExplode", timExplode, e.timExplode);
    compare(out, n + "timCheat", timCheat, e.timCheat);
}

template <class T>
std::string listed(const T& actual, const T& expected, const std::string& name)
{
    Lines lines;
    compare(lines, name, actual, expected);
    std::string text;
    // The separator goes before each line but the first: "a" and "b" become "a; b", and no lines
    // leave the text empty.
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "; ") + line;
    return text;
}

} // namespace

std::string differences(const GameState& actual, const GameState& expected, const std::string& name)
{
    return listed(actual, expected, name);
}

std::string differences(const Box& actual, const Box& expected, const std::string& name)
{
    return listed(actual, expected, name);
}

std::string differences(const EnemyBoxes& actual, const EnemyBoxes& expected, const std::string& name)
{
    return listed(actual, expected, name);
}

std::string differences(
    const CheckedArray<Integer, 11>& actual, const CheckedArray<Integer, 11>& expected, const std::string& name)
{
    return listed(actual, expected, name);
}
