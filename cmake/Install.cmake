# What `cmake --install` puts under the prefix, and the Debian package made of it.
# The front door (`make install`, `make package`) builds before installing, so installing does
# not rebuild everything on its own (nor does a package test running beside other tests).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

# The application icon, drawn by the game itself, at the sizes desktops ask for.
set(HARBOUR_ICON_SIZES 16 24 32 48 64 128 256)
set(icons "")
foreach(size IN LISTS HARBOUR_ICON_SIZES)
  set(folder ${CMAKE_BINARY_DIR}/share/icons/hicolor/${size}x${size}/apps)
  set(icon ${folder}/${HARBOUR_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND harbour icon ${size} ${icon}
    DEPENDS harbour
    COMMENT "Drawing the ${size}x${size} icon")
  list(APPEND icons ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
# The scalable icon, the same drawing as an SVG image.
set(folder ${CMAKE_BINARY_DIR}/share/icons/hicolor/scalable/apps)
add_custom_command(OUTPUT ${folder}/${HARBOUR_APP_ID}.svg
  COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
  COMMAND harbour icon 256 ${folder}/${HARBOUR_APP_ID}.svg
  DEPENDS harbour
  COMMENT "Drawing the scalable icon")
list(APPEND icons ${folder}/${HARBOUR_APP_ID}.svg)
install(FILES ${folder}/${HARBOUR_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
add_custom_target(harbour_icons ALL DEPENDS ${icons})

# The software centre's entry.
set(HARBOUR_METAINFO ${CMAKE_BINARY_DIR}/share/metainfo/${HARBOUR_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${HARBOUR_APP_ID}.metainfo.xml.in ${HARBOUR_METAINFO} @ONLY)

# The manual page, written from the program's own --help at build time.
find_program(HARBOUR_HELP2MAN help2man REQUIRED)
find_program(HARBOUR_GZIP gzip REQUIRED)
set(HARBOUR_MANUAL ${CMAKE_BINARY_DIR}/share/man/man6/harbour.6)
add_custom_command(OUTPUT ${HARBOUR_MANUAL}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/share/man/man6
  COMMAND ${HARBOUR_HELP2MAN} --section=6 --no-info --name=${PROJECT_DESCRIPTION} --output=${HARBOUR_MANUAL}
          $<TARGET_FILE:harbour>
  COMMAND ${HARBOUR_GZIP} -9nf ${HARBOUR_MANUAL}
  DEPENDS harbour
  COMMENT "Writing the manual page from harbour --help" VERBATIM)
add_custom_target(harbour_manual ALL DEPENDS ${HARBOUR_MANUAL}.gz)

# The Debian changelog of the package, whose latest entry names this version.
set(HARBOUR_PACKAGE_RELEASE 1)
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog latest LIMIT_COUNT 1)
if(NOT latest MATCHES "^harbour-town \\(${PROJECT_VERSION}-${HARBOUR_PACKAGE_RELEASE}\\) ")
  message(FATAL_ERROR "packaging/changelog: the latest entry is \"${latest}\", not version "
                      "${PROJECT_VERSION}-${HARBOUR_PACKAGE_RELEASE}")
endif()
set(HARBOUR_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.Debian)
add_custom_command(OUTPUT ${HARBOUR_CHANGELOG}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/changelog ${HARBOUR_CHANGELOG}
  COMMAND ${HARBOUR_GZIP} -9nf ${HARBOUR_CHANGELOG}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the package's changelog" VERBATIM)
add_custom_target(harbour_changelog ALL DEPENDS ${HARBOUR_CHANGELOG}.gz)

# A plain install keeps the executable in bin/; the package puts it in games/, as Debian does.
install(TARGETS harbour RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT bin)
install(TARGETS harbour RUNTIME DESTINATION games COMPONENT games EXCLUDE_FROM_ALL)
set(HARBOUR_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/harbour-town)
install(FILES ${HARBOUR_CHANGELOG}.gz DESTINATION ${HARBOUR_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME harbour-town COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${HARBOUR_INSTALL_DOCDIR})
install(FILES ${HARBOUR_MANUAL}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${HARBOUR_INSTALL_ASSETS_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${HARBOUR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${HARBOUR_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${HARBOUR_CATALOGS_DIR}/ DESTINATION ${CMAKE_INSTALL_LOCALEDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME harbour-town)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${HARBOUR_PACKAGE_RELEASE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "Harbour Town developers <harbour-town@users.noreply.invalid>")
# A Debian package lives under /usr. The executable finds its data beside itself, so a build
# configured for another prefix (the test build) packages the same.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PACKAGE_DESCRIPTION "Tourist boats and a train bring shoppers to a small harbour town. They\n\
walk to the shops, queue, are served and pay coins, which build and\n\
improve the shops and the wharf. Take-out boats, a VIP balloon, reward\n\
offers, a chain of tasks and a tutorial come with it, in English and\n\
Simplified Chinese.")
# Everything but the plain install's bin/ copy of the executable, in one package.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified games debian)
set(CPACK_STRIP_FILES ON)
# The shared libraries' packages come from the executable's links; the fonts are found at run
# time through fontconfig (Latin and Chinese text).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, fonts-dejavu-core, fonts-wqy-microhei | fonts-noto-cjk")
include(CPack)
