# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# Run by cpack before it makes the package. The Debian package's
# dependencies come from the libraries the game links, which CPack asks
# dpkg-shlibdeps for, finding the programs among the files with `file`;
# without dpkg-shlibdeps CPack would quietly make a package that depends on
# the font alone and cannot start, so packing stops here and says what to
# install. Both are looked for where the shell looks.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(skitterfall_tools dpkg-shlibdeps file)
set(skitterfall_tool_packages dpkg-dev file)
set(skitterfall_missing)
foreach(tool package IN ZIP_LISTS skitterfall_tools skitterfall_tool_packages)
    find_program(skitterfall_tool_${tool} ${tool} NO_CACHE NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH NO_CMAKE_SYSTEM_PATH)
    if(NOT skitterfall_tool_${tool})
        list(APPEND skitterfall_missing ${package})
        message(NOTICE "cpack -G DEB needs ${tool} (Debian package ${package}), which is not on the PATH")
    endif()
endforeach()
if(skitterfall_missing)
    list(JOIN skitterfall_missing " " skitterfall_missing)
    message(FATAL_ERROR "The package would lack the libraries it depends on; install what it needs first:\n"
        "  sudo apt-get install --no-install-recommends ${skitterfall_missing}")
endif()
