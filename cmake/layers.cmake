# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The source's layers as libraries: runtime/ at the bottom, game/ and
# runtime/qt/ on it, shell/ on top. A layer's sources and the layers above it
# include its headers as "folder/name.h", from a folder of links that holds
# that layer's headers alone; the source root is on no include path, so an
# include that reaches a layer the target does not link fails to build.

# The plain C++ layers hold to stricter warnings: the rules' arithmetic is
# 16-bit and single precision, where a silent conversion is a wrong result.
set(skitterfall_plain_warnings -Wconversion -Wsign-conversion -Wshadow -Wold-style-cast)

# Makes the static library TARGET of the sources in FOLDER (one level, its
# subfolders are layers of their own) but those named after EXCEPT, and puts
# its headers on the include path of whatever links it.
function(skitterfall_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" EXCEPT)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    foreach(name ${layer_EXCEPT})
        list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${folder}/${name})
    endforeach()
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    set(root ${PROJECT_BINARY_DIR}/layers/${target})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header ${headers})
        get_filename_component(name ${header} NAME)
        file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
    endforeach()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    # moc names the header it reads by its folder, found through the links,
    # rather than by a path from the build folder up to the source, which
    # would carry the source folder's name into the programs.
    set_target_properties(${target} PROPERTIES AUTOMOC_MOC_OPTIONS "-p;${folder}")
endfunction()
