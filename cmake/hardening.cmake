# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The hardening a Debian package gets: checked string and memory functions,
# stack protection, control-flow protection, read-only relocations bound at
# start-up and a position-independent executable. The sanitizer builds switch
# it off: they check every access themselves, and the checked variants of the
# C library's functions would hide calls from their interceptors.
option(SKITTERFALL_HARDENING "Build with the hardening flags of a Debian package" ON)
if(NOT SKITTERFALL_HARDENING)
    return()
endif()

# Fortified functions need the optimiser's object sizes: a build without
# optimisation would only get the C library's warning.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_compile_options(-fstack-protector-strong -fstack-clash-protection)
# Control-flow protection is an x86 feature; other processors build without.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fcf-protection skitterfall_has_cf_protection)
if(skitterfall_has_cf_protection)
    add_compile_options(-fcf-protection)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
