# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The same source built in two folders makes the same programs: the build
# folder's path is written as "." wherever the compiler would keep it (the
# debug information, which the build id sums, and __FILE__).
add_compile_options(-ffile-prefix-map=${CMAKE_BINARY_DIR}=.)
