// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/command_line.h"

namespace {

constexpr std::string_view usage = "Usage: skitterfall [--help | --version]\n"
                                   "A small arcade game: drag the bomb over the bugs before they reach your man.\n"
                                   "With no option the game starts; see skitterfall(6).\n"
                                   "\n"
                                   "  --help     print this help and exit\n"
                                   "  --version  print the name and version and exit\n";

// The status of a command line the game does not take, as in other tools.
constexpr int misuse = 2;

} // namespace

std::optional<int> answerCommandLine(
    int argc, const char* const argv[], std::string_view version, std::ostream& out, std::ostream& err)
{
    if (argc < 2)
        return std::nullopt;
    const std::string_view option = argv[1];
    if (argc == 2 && option == "--help") {
        out << usage;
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
    if (!known && refused.starts_with('-'))
        err << "skitterfall: unknown option '" << refused << "'\n";
    else
        err << "skitterfall: unexpected argument '" << refused << "'\n";
    err << usage;
    return misuse;
}
