# What `cmake --install` installs, and the Debian package that CPack makes of it.

set(game gravel-and-graves)
# The game looks for its assets in ../share from its own folder, wherever that is.
install(TARGETS ${game} ${game}-server DESTINATION bin)
install(DIRECTORY ${BAKED_DIR}/ DESTINATION share/${game})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${game}.desktop DESTINATION share/applications)
install(FILES Assets/Art/app-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ${game}.svg)
install(FILES Docs/Server.md DESTINATION share/doc/${game})

# The notices of the work that is baked into the assets or compiled into the programs.
foreach(source fonts-mplus fonts-play iso-flags-png-320x240 timgm6mb-soundfont libcli11-dev libglm-dev nlohmann-json3-dev)
    file(REAL_PATH /usr/share/doc/${source}/copyright notice)
    install(FILES ${notice} DESTINATION share/doc/${game}/licences RENAME ${source})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${game})
set(CPACK_PACKAGE_CONTACT "The Gravel & Graves team" CACHE STRING "The Debian package's maintainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-scrolling physics racer with zombies in the way")
set(CPACK_PACKAGE_DESCRIPTION "Fifteen armed cars, 35 tracks on six maps, rivals and bosses, in nine languages.
The package also holds gravel-and-graves-server, which keeps a shared championship table.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is opened while the game runs, which no scan of the programs can find.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
