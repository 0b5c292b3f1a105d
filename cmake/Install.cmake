install(TARGETS epochlane)
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/epochlane)
install(FILES assets/art/ui/app_icon.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME epochlane.svg)

# The entry names the program by its full path, which `cmake --install --prefix` settles only at the last moment.
install(CODE "
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX OUTPUT_VARIABLE program)
    cmake_path(APPEND program \"${CMAKE_INSTALL_BINDIR}\" epochlane)
    configure_file(\"${PROJECT_SOURCE_DIR}/cmake/epochlane.desktop.in\" \"${PROJECT_BINARY_DIR}/epochlane.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/epochlane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
