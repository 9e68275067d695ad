# SPDX-FileCopyrightText: 2026 The Skitterfall developers
# SPDX-License-Identifier: MIT

# The documents installed with the game: the manual page, the licence as a
# machine-readable copyright file and the changelog. The manual page and the
# changelog are compressed as Debian wants them, without a name or time
# stamp, so that two builds give the same files.
set(skitterfall_documents ${CMAKE_BINARY_DIR}/packaging)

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

# The copyright file quotes LICENSE: its copyright line as the Copyright
# field, the rest as the licence's text, each line indented and an empty
# line written as a full stop.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE skitterfall_license_text)
string(REGEX MATCH "\nCopyright \\(c\\) ([^\n]*)\n\n(.*)$" skitterfall_license_match "${skitterfall_license_text}")
set(skitterfall_copyright ${CMAKE_MATCH_1})
string(STRIP "${CMAKE_MATCH_2}" skitterfall_license_text)
string(REPLACE "\n\n" "\n.\n" skitterfall_license_text "${skitterfall_license_text}")
string(REPLACE "\n" "\n " skitterfall_license_text "${skitterfall_license_text}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${skitterfall_documents}/copyright @ONLY)

install(FILES ${skitterfall_documents}/skitterfall.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${skitterfall_documents}/changelog.gz ${skitterfall_documents}/copyright
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
