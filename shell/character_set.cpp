// SPDX-FileCopyrightText: 2026 The Skitterfall developers
// SPDX-License-Identifier: MIT

#include "shell/character_set.h"

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <langinfo.h>
#include <strings.h>
#include <unistd.h>

namespace {

bool isUtf8(const char* codeset) { return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0; }

// The first of Qt's own choices that the system has: the locale's name with
// UTF-8 in place of its character set, then the C locale's UTF-8 variants.
std::string utf8Variant(std::string name)
{
    name = name.substr(0, name.find_first_of(".@"));
    for (const std::string& candidate : {name + ".UTF-8", std::string("C.UTF-8"), std::string("C.utf8")})
        if (std::setlocale(LC_CTYPE, candidate.c_str()))
            return candidate;
    return {};
}

// LC_ALL, which outranks LC_CTYPE, becomes what it stood for: LANG, and each
// category that the environment names besides.
void spreadLcAll(const std::string& locale)
{
    std::vector<std::string> named;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable(*entry);
        const std::string_view name = variable.substr(0, variable.find('='));
        if (name.starts_with("LC_") && name != "LC_ALL" && name != "LC_CTYPE")
            named.emplace_back(name);
    }
    for (const std::string& name : named)
        setenv(name.c_str(), locale.c_str(), 1);
    setenv("LANG", locale.c_str(), 1);
    unsetenv("LC_ALL");
}

} // namespace

void chooseUtf8CharacterSet()
{
    const char* current = std::setlocale(LC_CTYPE, "");
    if (current && isUtf8(nl_langinfo(CODESET)))
        return;
    const std::string utf8 = utf8Variant(current ? current : "C");
    std::setlocale(LC_CTYPE, "C");
    if (utf8.empty())
        return;
    if (const char* all = std::getenv("LC_ALL"); all && *all)
        spreadLcAll(all);
    setenv("LC_CTYPE", utf8.c_str(), 1);
}
