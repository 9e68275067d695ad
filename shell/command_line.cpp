// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/command_line.h"

#include <string>

#include "runtime/qt/translations.h"

namespace {

// The usage's words in the player's language; the synopsis and the options
// stay as they are typed.
const char* const Context = "CommandLine";
const char* const UsageWord = QT_TRANSLATE_NOOP("CommandLine", "Usage:");
const char* const About
    = QT_TRANSLATE_NOOP("CommandLine", "A small arcade game: drag the bomb over the bugs before they reach your man.");
const char* const NoOption = QT_TRANSLATE_NOOP("CommandLine", "With no option the game starts; see skitterfall(6).");
const char* const HelpOption = QT_TRANSLATE_NOOP("CommandLine", "print this help and exit");
const char* const VersionOption = QT_TRANSLATE_NOOP("CommandLine", "print the name and version and exit");
const char* const UnknownOption = QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'");
const char* const UnexpectedArgument = QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'");

// The status of a command line the game does not take, as in other tools.
constexpr int misuse = 2;

std::string translated(const Translations& language, const char* text)
{
    return language.text(Context, text).toStdString();
}

std::string usage(const Translations& language)
{
    return translated(language, UsageWord) + " skitterfall [--help | --version]\n" + translated(language, About) + '\n'
        + translated(language, NoOption) + "\n\n  --help     " + translated(language, HelpOption) + "\n  --version  "
        + translated(language, VersionOption) + '\n';
}

// A line naming an argument, with the argument's bytes as they came: they
// need not be text in any encoding.
std::string naming(const Translations& language, const char* text, std::string_view argument)
{
    std::string line = translated(language, text);
    if (line.find("%1") == std::string::npos)
        line = text;
    return line.replace(line.find("%1"), 2, argument);
}

} // namespace

std::optional<int> answerCommandLine(
    int argc, const char* const argv[], std::string_view version, std::ostream& out, std::ostream& err)
{
    if (argc < 2)
        return std::nullopt;
    const Translations language;
    const std::string_view option = argv[1];
    if (argc == 2 && option == "--help") {
        out << usage(language);
        return 0;
    }
    if (argc == 2 && option == "--version") {
        out << "Skitterfall " << version << '\n';
        return 0;
    }
    // Name the first argument that is not taken: an unknown option, or one
    // more after --help or --version.
    const bool known = option == "--help" || option == "--version";
    const std::string_view refused = known ? argv[2] : option;
    const char* const why = !known && refused.starts_with('-') ? UnknownOption : UnexpectedArgument;
    err << "skitterfall: " << naming(language, why, refused) << '\n' << usage(language);
    return misuse;
}
