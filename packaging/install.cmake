# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# Installing Skitterfall where a desktop expects it: the launcher where games
# go (games/ beside bin/, on a Debian user's PATH), the game itself out of the
# way in libexec, its eight bitmaps in the data folder, the manual page, the
# licence and changelog, and the launcher entry, the software-centre metadata
# and the icon at every size. `cpack -G DEB` packs the same files into a
# Debian package.
include(GNUInstallDirs)

set(skitterfall_id io.github.skitterfall.Skitterfall)
# Debian keeps games in games/; Fedora, Arch and Flatpak keep every program
# in bin/.
set(SKITTERFALL_LAUNCHER_DIR games CACHE STRING "Where the launcher is installed, under the prefix")
set(skitterfall_libexec_dir ${CMAKE_INSTALL_LIBEXECDIR}/skitterfall)
set(skitterfall_data_dir ${CMAKE_INSTALL_DATADIR}/skitterfall)
set(skitterfall_icon_dirs)
foreach(size ${SKITTERFALL_ICON_SIZES})
    list(APPEND skitterfall_icon_dirs ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Every folder the install puts files in is made first, with Debian's modes
# whatever the umask of whoever installs or packs (a new account's 0002, or
# 0077); the files get theirs from the install rules, 0644 and 0755 for
# programs. The list is complete once every rule is known, and so is the
# script, written at the end. The package test installs under both umasks
# and finds any folder missing from it.
set(skitterfall_install_folders ${skitterfall_libexec_dir} ${skitterfall_data_dir} ${SKITTERFALL_LAUNCHER_DIR}
    ${CMAKE_INSTALL_DATADIR}/applications ${CMAKE_INSTALL_DATADIR}/metainfo ${skitterfall_icon_dirs})
install(SCRIPT ${CMAKE_BINARY_DIR}/packaging/install_folders.cmake)

# The game links nothing but system libraries: no search path of its own.
set_target_properties(skitterfall PROPERTIES INSTALL_RPATH "")
install(TARGETS skitterfall RUNTIME DESTINATION ${skitterfall_libexec_dir})
install(FILES ${SKITTERFALL_BITMAPS} DESTINATION ${skitterfall_data_dir})

# The game reads its bitmaps and keeps its scores in the folder it starts in,
# so the launcher starts it in the player's play folder. It finds the game and
# the bitmaps relative to itself: a staged or relocated install works too.
file(RELATIVE_PATH skitterfall_launcher_to_game
    /${SKITTERFALL_LAUNCHER_DIR} /${skitterfall_libexec_dir}/skitterfall)
file(RELATIVE_PATH skitterfall_launcher_to_bitmaps
    /${SKITTERFALL_LAUNCHER_DIR} /${skitterfall_data_dir})
# The play folder's code, shared with scripts/play, is written into the
# launcher, which must stand alone; its licence lines are the launcher's own.
file(READ ${CMAKE_CURRENT_LIST_DIR}/play_folder.sh skitterfall_play_folder_code)
string(REGEX REPLACE "^(#[^\n]*SPDX[^\n]*\n)+\n" "" skitterfall_play_folder_code "${skitterfall_play_folder_code}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/play_folder.sh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/skitterfall.in ${CMAKE_BINARY_DIR}/packaging/skitterfall @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/skitterfall DESTINATION ${SKITTERFALL_LAUNCHER_DIR})

# The launcher tells of a play folder it cannot make or stock in a message
# window of its own, kept beside the game.
add_executable(skitterfall-message ${CMAKE_CURRENT_LIST_DIR}/message_box.cpp)
target_link_libraries(skitterfall-message PRIVATE skitterfall_qt_runtime)
set_target_properties(skitterfall-message PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR} INSTALL_RPATH "")
install(TARGETS skitterfall-message RUNTIME DESTINATION ${skitterfall_libexec_dir})

# A stripped install (as CPack makes) also drops the compilers' notes from
# both programs, as Debian's own packages do.
foreach(program skitterfall skitterfall-message)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${skitterfall_libexec_dir}/$<TARGET_FILE_NAME:${program}>\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endforeach()

# The menu entry starts the launcher by its full path: a Debian user's PATH
# gets the games folder from the login shell's profile, which not every
# desktop session reads, and root's never has it. The path is known only when
# the install runs (`--prefix`, CPack's own prefix), so the entry is written
# then.
#
# The entry and the metadata carry their texts in every language of
# packaging/po/LINGUAS, merged in by gettext's msgfmt from the .po files
# there; scripts/update-translations brings those up to date.
find_program(SKITTERFALL_MSGFMT msgfmt REQUIRED)
set(skitterfall_po_dir ${CMAKE_CURRENT_LIST_DIR}/po)
file(GLOB skitterfall_po_files CONFIGURE_DEPENDS ${skitterfall_po_dir}/*.po)
set(skitterfall_entry_template ${CMAKE_BINARY_DIR}/packaging/${skitterfall_id}.desktop.in)
add_custom_command(OUTPUT ${skitterfall_entry_template}
    COMMAND ${SKITTERFALL_MSGFMT} --desktop --template=${CMAKE_CURRENT_LIST_DIR}/${skitterfall_id}.desktop.in
        -d ${skitterfall_po_dir} -o ${skitterfall_entry_template}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${skitterfall_id}.desktop.in ${skitterfall_po_files} ${skitterfall_po_dir}/LINGUAS
    VERBATIM)
set(skitterfall_entry ${CMAKE_BINARY_DIR}/packaging/install/${skitterfall_id}.desktop)
install(CODE "
    set(skitterfall_launcher \"\${CMAKE_INSTALL_PREFIX}/${SKITTERFALL_LAUNCHER_DIR}/skitterfall\")
    configure_file(\"${skitterfall_entry_template}\" \"${skitterfall_entry}\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
        TYPE FILE FILES \"${skitterfall_entry}\")")
# The screenshots as the repository holds them at the release's tag, which
# scripts/release names v and the version.
string(REPLACE https://github.com/ https://raw.githubusercontent.com/ skitterfall_screenshots
    ${PROJECT_HOMEPAGE_URL}/v${PROJECT_VERSION}/packaging/screenshots)
file(STRINGS ${skitterfall_po_dir}/LINGUAS skitterfall_languages REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${skitterfall_po_dir}/LINGUAS)
set(skitterfall_metainfo_languages)
foreach(language ${skitterfall_languages})
    string(APPEND skitterfall_metainfo_languages "\n    <lang>${language}</lang>")
endforeach()
set(skitterfall_metainfo_template ${CMAKE_BINARY_DIR}/packaging/template/${skitterfall_id}.metainfo.xml)
set(skitterfall_metainfo ${CMAKE_BINARY_DIR}/packaging/${skitterfall_id}.metainfo.xml)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${skitterfall_id}.metainfo.xml.in ${skitterfall_metainfo_template} @ONLY)
add_custom_command(OUTPUT ${skitterfall_metainfo}
    COMMAND ${SKITTERFALL_MSGFMT} --xml --template=${skitterfall_metainfo_template} -d ${skitterfall_po_dir}
        -o ${skitterfall_metainfo}
    DEPENDS ${skitterfall_metainfo_template} ${skitterfall_po_files} ${skitterfall_po_dir}/LINGUAS
    VERBATIM)
add_custom_target(skitterfall_entry_texts ALL DEPENDS ${skitterfall_entry_template} ${skitterfall_metainfo})
install(FILES ${skitterfall_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size icon_dir IN ZIP_LISTS SKITTERFALL_ICON_SIZES skitterfall_icon_dirs)
    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/assets/icon-${size}.png
        DESTINATION ${icon_dir} RENAME ${skitterfall_id}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skitterfall)
set(CPACK_PACKAGE_VENDOR "Skitterfall developers")
set(CPACK_PACKAGE_CONTACT "Skitterfall developers <skitterfall@example.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
include(${CMAKE_CURRENT_LIST_DIR}/documents.cmake)
# The installed files besides the programs come with the documents, which
# a build of the installed targets alone names.
add_dependencies(skitterfall_documents skitterfall_entry_texts)
# Every install rule is known now, and so is every folder they fill.
configure_file(${CMAKE_CURRENT_LIST_DIR}/install_folders.cmake.in ${CMAKE_BINARY_DIR}/packaging/install_folders.cmake @ONLY)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Bugs crawl along the ground, flies wobble through the air, clouds drop"
    "more of them and every tenth level brings bosses. Drag the bomb over them"
    "before any of them reaches your man. The five best results are kept in a"
    "high-score table.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries the game links decide the dependencies; Qt's X11
# platform plugin comes with its GUI library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font of the game's windows, which it finds through fontconfig.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_tools.cmake ${CMAKE_CURRENT_LIST_DIR}/staged_folders.cmake)
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack_epoch.cmake ${CMAKE_BINARY_DIR}/packaging/cpack_epoch.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/packaging/cpack_epoch.cmake)
include(CPack)
