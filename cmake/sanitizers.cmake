# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The checked builds: SKITTERFALL_SANITIZE instruments everything with
# AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first
# report; SKITTERFALL_FUZZ adds libFuzzer's coverage to such a build (clang
# only) and builds the fuzzers. The rest of the build asks these options,
# never the compiler's flags, what kind of build it is.
option(SKITTERFALL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(SKITTERFALL_FUZZ "Build the libFuzzer targets in a sanitized build (clang only)" OFF)
if(SKITTERFALL_FUZZ AND NOT SKITTERFALL_SANITIZE)
    message(FATAL_ERROR "SKITTERFALL_FUZZ needs SKITTERFALL_SANITIZE: the fuzzers find faults through the sanitizers")
endif()

set(skitterfall_sanitizer_flags)
if(SKITTERFALL_SANITIZE)
    list(APPEND skitterfall_sanitizer_flags -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
endif()
if(SKITTERFALL_FUZZ)
    list(APPEND skitterfall_sanitizer_flags -fsanitize=fuzzer-no-link)
endif()
add_compile_options(${skitterfall_sanitizer_flags})
add_link_options(${skitterfall_sanitizer_flags})
