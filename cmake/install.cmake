# What `cmake --install` puts where: the game in bin/, everything it reads in share/tessarok/, and
# the desktop's entry, icons and AppStream metadata where desktops look for them. The game finds
# its pictures as ../share/tessarok/ from its own folder, so the two names are fixed here rather
# than taken from GNUInstallDirs, which a packager may point elsewhere.
install(TARGETS tessarok RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/Images ${CMAKE_BINARY_DIR}/DIB ${CMAKE_BINARY_DIR}/Sounds
        DESTINATION share/tessarok)
install(FILES ${CMAKE_BINARY_DIR}/Escape.bmp DESTINATION share/tessarok)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION share/icons/hicolor)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/org.tessarok.TessarokX.desktop
        DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/org.tessarok.TessarokX.metainfo.xml
        DESTINATION share/metainfo)
