# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# Read by cpack before it packs: unless SOURCE_DATE_EPOCH is set already, the
# package's file times are the last commit's, or in an unpacked release
# tarball those of its files, which the release script sets to that commit's.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
execute_process(COMMAND git -C "@PROJECT_SOURCE_DIR@" log -1 --format=%ct
    OUTPUT_VARIABLE skitterfall_epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE skitterfall_git ERROR_QUIET)
if(NOT skitterfall_git EQUAL 0 OR skitterfall_epoch STREQUAL "")
    file(TIMESTAMP "@PROJECT_SOURCE_DIR@/CMakeLists.txt" skitterfall_epoch "%s" UTC)
endif()
set(ENV{SOURCE_DATE_EPOCH} ${skitterfall_epoch})
