# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The documents installed with the game: the manual page, the copyright file
# (the Debian package's, debian/copyright) and the changelog. The manual page
# and the changelog are compressed as Debian wants them, without a name or
# time stamp, so that two builds give the same files. A Debian package's
# helpers install the copyright file and the changelogs themselves, and a
# release tarball, which leaves debian/ out, installs neither: each
# distribution's packaging says how it ships a licence.
set(skitterfall_copyright ${PROJECT_SOURCE_DIR}/debian/copyright)
if(EXISTS ${skitterfall_copyright})
    option(SKITTERFALL_INSTALL_DOCS "Install the copyright file and the changelog" ON)
else()
    option(SKITTERFALL_INSTALL_DOCS "Install the copyright file and the changelog" OFF)
endif()
set(skitterfall_documents ${CMAKE_BINARY_DIR}/packaging)

# The version is the project's: both changelogs must begin with it.
foreach(changelog packaging/changelog debian/changelog)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${changelog})
        continue()
    endif()
    file(STRINGS ${PROJECT_SOURCE_DIR}/${changelog} skitterfall_changelog_top LIMIT_COUNT 1)
    if(NOT skitterfall_changelog_top MATCHES "^skitterfall \\(${PROJECT_VERSION}(-[0-9]+)?\\) ")
        message(FATAL_ERROR "${changelog} begins with another version than ${PROJECT_VERSION}: ${skitterfall_changelog_top}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${changelog})
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/skitterfall.6.in ${skitterfall_documents}/skitterfall.6 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog ${skitterfall_documents}/changelog COPYONLY)
set(skitterfall_compressed)
foreach(document skitterfall.6 changelog)
    add_custom_command(OUTPUT ${skitterfall_documents}/${document}.gz
        COMMAND gzip -9 --no-name --keep --force ${skitterfall_documents}/${document}
        DEPENDS ${skitterfall_documents}/${document}
        COMMENT "Compressing ${document}")
    list(APPEND skitterfall_compressed ${skitterfall_documents}/${document}.gz)
endforeach()
add_custom_target(skitterfall_documents ALL DEPENDS ${skitterfall_compressed})

install(FILES ${skitterfall_documents}/skitterfall.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
list(APPEND skitterfall_install_folders ${CMAKE_INSTALL_MANDIR}/man6)
if(SKITTERFALL_INSTALL_DOCS)
    list(APPEND skitterfall_install_folders ${CMAKE_INSTALL_DOCDIR})
    install(FILES ${skitterfall_documents}/changelog.gz ${skitterfall_copyright}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
