# Installing Skitterfall where a desktop expects it: the launcher on the PATH,
# the game itself out of the way in libexec, its eight bitmaps in the data
# folder, and the launcher entry, the software-centre metadata and the icon.
# `cpack -G DEB` packs the same files into a Debian package.
include(GNUInstallDirs)

set(skitterfall_id io.github.skitterfall)
set(skitterfall_libexec_dir ${CMAKE_INSTALL_LIBEXECDIR}/skitterfall)
set(skitterfall_data_dir ${CMAKE_INSTALL_DATADIR}/skitterfall)

# The game links nothing but system libraries: no search path of its own.
set_target_properties(skitterfall PROPERTIES INSTALL_RPATH "")
install(TARGETS skitterfall RUNTIME DESTINATION ${skitterfall_libexec_dir})
install(FILES ${SKITTERFALL_BITMAPS} DESTINATION ${skitterfall_data_dir})

# The game reads its bitmaps and keeps its scores in the folder it starts in,
# so the launcher starts it in the player's play folder. It finds the game and
# the bitmaps relative to itself: a staged or relocated install works too.
file(RELATIVE_PATH skitterfall_launcher_to_game
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/skitterfall/skitterfall)
file(RELATIVE_PATH skitterfall_launcher_to_bitmaps
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/skitterfall)
configure_file(${CMAKE_CURRENT_LIST_DIR}/skitterfall.in ${CMAKE_BINARY_DIR}/packaging/skitterfall @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/skitterfall DESTINATION ${CMAKE_INSTALL_BINDIR})

# The launcher tells of a play folder it cannot make or stock in a message
# window of its own, kept beside the game.
add_executable(skitterfall-message ${CMAKE_CURRENT_LIST_DIR}/message_box.cpp)
target_link_libraries(skitterfall-message PRIVATE Qt6::Widgets)
set_target_properties(skitterfall-message PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR} INSTALL_RPATH "")
install(TARGETS skitterfall-message RUNTIME DESTINATION ${skitterfall_libexec_dir})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/${skitterfall_id}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${skitterfall_id}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/assets/icon.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
    RENAME ${skitterfall_id}.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skitterfall)
set(CPACK_PACKAGE_VENDOR "Skitterfall developers")
set(CPACK_PACKAGE_CONTACT "Skitterfall developers <skitterfall@example.org>")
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
include(CPack)
