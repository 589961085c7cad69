# Where the engine looks for the assets (besides --assets-dir and HARBOUR_ASSETS_DIR): the folder
# at the same place relative to the executable as an install puts it, and the installed folder.
# The build tree mirrors an install (bin/harbour, share/harbour-town -> the source's assets), so
# the build's programs find the assets from any working folder.
set(HARBOUR_INSTALL_ASSETS_DIR ${CMAKE_INSTALL_DATADIR}/harbour-town)
file(RELATIVE_PATH HARBOUR_ASSETS_BESIDE_EXECUTABLE ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/harbour-town)
target_compile_definitions(harbour_engine PRIVATE
  HARBOUR_ASSETS_BESIDE_EXECUTABLE="${HARBOUR_ASSETS_BESIDE_EXECUTABLE}"
  HARBOUR_INSTALLED_ASSETS_DIR="${CMAKE_INSTALL_FULL_DATADIR}/harbour-town")
get_filename_component(HARBOUR_BUILD_ASSETS_LINK
  ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${HARBOUR_ASSETS_BESIDE_EXECUTABLE} ABSOLUTE)
get_filename_component(link_parent ${HARBOUR_BUILD_ASSETS_LINK} DIRECTORY)
file(MAKE_DIRECTORY ${link_parent})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${HARBOUR_BUILD_ASSETS_LINK} SYMBOLIC)
