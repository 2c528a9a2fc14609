include(GNUInstallDirs)

# The game finds its assets beside itself, so the two live in a folder of their own, and bin/ gets a link.
set(home ${CMAKE_INSTALL_LIBEXECDIR}/five-banners)
install(TARGETS five-banners DESTINATION ${home})
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/resources ${PROJECT_BINARY_DIR}/assets/shipped DESTINATION ${home}/assets)

file(RELATIVE_PATH target ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/five-banners/five-banners)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/desktop)
file(CREATE_LINK ${target} ${PROJECT_BINARY_DIR}/desktop/five-banners SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/desktop/five-banners DESTINATION ${CMAKE_INSTALL_BINDIR})

# The entry names the program by its whole path, which is not known until `cmake --install --prefix` has been given.
install(CODE "
    get_filename_component(PROGRAM [[${home}/five-banners]] ABSOLUTE BASE_DIR \"\${CMAKE_INSTALL_PREFIX}\")
    configure_file([[${CMAKE_CURRENT_LIST_DIR}/five-banners.desktop.in]] [[${PROJECT_BINARY_DIR}/desktop/five-banners.desktop]])")
install(FILES ${PROJECT_BINARY_DIR}/desktop/five-banners.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/assets/resources/icon.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps RENAME five-banners.png)

# The assets hold a copy of the font, which may not be passed on without this.
set(GAME_FONT_LICENCE /usr/share/doc/fonts-woowa-bm/copyright CACHE FILEPATH "The licence of GAME_FONT")
install(FILES ${GAME_FONT_LICENCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/five-banners RENAME font-licence.txt)
