# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# Qt's tools (lrelease, rcc) say in four lines, for every file, that they
# switch to UTF-8 when they run in a locale that is not (C, where LANG is not
# set). The build's own commands run in C.UTF-8, which every glibc has,
# whatever the builder's locale, so the build stays quiet.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8")
