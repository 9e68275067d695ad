# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# Any clone of the same commit, built in any folder, makes the same programs.
# The source's and the build folder's paths are written as "." wherever the
# compiler would keep them (the debug information, which the build id sums,
# and __FILE__); the build folder's, which can lie inside the source, is
# tried first, as the last map given is.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=.)
# Qt's resource compiler writes each file's modification time into the
# resources from its format 2 on, and a clone's files carry the time of
# cloning: format 1 leaves the times out. Every resource is compiled with
# these options.
set(SKITTERFALL_RCC_OPTIONS --format-version 1)
set(CMAKE_AUTORCC_OPTIONS ${SKITTERFALL_RCC_OPTIONS})
