# What `cmake --install` puts under the prefix, and the Debian package made of it.
# The front door (`make install`, `make package`) builds before installing, so installing does
# not rebuild everything on its own (nor does a package test running beside other tests).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

# The application icon, drawn by the game itself, at the sizes desktops ask for.
set(HARBOUR_ICON_SIZES 16 24 32 48 64 128 256)
set(icons "")
foreach(size IN LISTS HARBOUR_ICON_SIZES)
  set(folder ${CMAKE_BINARY_DIR}/share/icons/hicolor/${size}x${size}/apps)
  set(icon ${folder}/harbour-town.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND harbour icon ${size} ${icon}
    DEPENDS harbour
    COMMENT "Drawing the ${size}x${size} icon")
  list(APPEND icons ${icon})
endforeach()
add_custom_target(harbour_icons ALL DEPENDS ${icons})

install(TARGETS harbour RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${HARBOUR_INSTALL_ASSETS_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/harbour-town.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(DIRECTORY ${HARBOUR_CATALOGS_DIR}/ DESTINATION ${CMAKE_INSTALL_LOCALEDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME harbour-town)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "Harbour Town developers <harbour-town@users.noreply.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PACKAGE_DESCRIPTION "Tourist boats and a train bring shoppers to a small harbour town; they walk to \
the shops, queue, are served and pay coins, which build and improve the town.")
set(CPACK_STRIP_FILES ON)
# The shared libraries' packages come from the executable's links; the fonts are found at run
# time through fontconfig (Latin and Chinese text).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, fonts-dejavu-core, fonts-wqy-microhei | fonts-noto-cjk")
include(CPack)
