# The web build (configured with emcmake, see `make web`): the game's libraries as they are,
# built with the libraries that scripts/web-deps made for WebAssembly, the browser front end
# of src/web/ as the page, and the headless base tests to run under node.
set(HARBOUR_WEB_DEPS ${CMAKE_BINARY_DIR}/deps/prefix CACHE PATH "The web build's libraries (scripts/web-deps)")
find_program(HARBOUR_NODE node REQUIRED)

# C++ exceptions as WebAssembly exceptions, in every object and at the link.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
# The standard library's missing C++20 pieces come first (src/web/compat); fmt is header-only;
# the header-only libraries come from the system's packages, one folder each.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/web/compat)
add_compile_definitions(FMT_HEADER_ONLY)
set(header_only ${CMAKE_BINARY_DIR}/system-headers)
foreach(library IN ITEMS nlohmann spdlog fmt glm CLI gtest gmock)
  file(MAKE_DIRECTORY ${header_only})
  file(CREATE_LINK /usr/include/${library} ${header_only}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${HARBOUR_WEB_DEPS}/include ${HARBOUR_WEB_DEPS}/include/freetype2 ${header_only})
link_directories(${HARBOUR_WEB_DEPS}/lib)

# The build tree mirrors an install, as the desktop's does: bin/ (the tests) beside share/.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
include(GNUInstallDirs)
include(cmake/HarbourModules.cmake)
harbour_library(harbour_engine DIRS engine DEPS gmpxx gmp recast)
target_include_directories(harbour_engine PRIVATE ${HARBOUR_WEB_DEPS}/include/recastnavigation)
include(cmake/AssetsFolder.cmake)
include(cmake/Catalogs.cmake)
harbour_library(harbour_base DIRS numbers config core DEPS harbour_engine)
harbour_library(harbour_art DIRS art DEPS harbour_engine)
harbour_library(harbour_game DIRS view tasks world offers ui tutorial scenes DEPS harbour_base harbour_art)
# The drawing and the mixer; the browser gives the sound device and the fonts in their place.
harbour_sources(frontend_sources src render audio)
list(FILTER frontend_sources EXCLUDE REGEX "/(audio/AudioDevice|render/SystemFonts)\\.cpp$")
add_library(harbour_frontend STATIC ${frontend_sources})
target_include_directories(harbour_frontend PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(harbour_frontend PUBLIC harbour_art freetype png z)

# The page's fonts, where the desktop finds them, with only the glyphs of the game's texts.
find_program(HARBOUR_PYFTSUBSET pyftsubset REQUIRED)
set(web_fonts ${CMAKE_BINARY_DIR}/fonts)
set(HARBOUR_WEB_LATIN_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(HARBOUR_WEB_CHINESE_FONT /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
set(font_text ${web_fonts}/text.txt)
set(font_unicodes ${web_fonts}/unicodes.txt)
file(GLOB font_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Config/GameConfig.json ${CMAKE_SOURCE_DIR}/po/*.po
     ${CMAKE_SOURCE_DIR}/po/config/*.po)
file(GLOB_RECURSE font_code CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
list(APPEND font_inputs ${font_code})
add_custom_command(OUTPUT ${web_fonts}/latin.ttf ${web_fonts}/chinese.ttf
  COMMAND ${CMAKE_COMMAND} -E make_directory ${web_fonts}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${font_text} -DUNICODES=${font_unicodes} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/FontText.cmake
  COMMAND ${HARBOUR_PYFTSUBSET} ${HARBOUR_WEB_LATIN_FONT} --text-file=${font_text}
          --unicodes-file=${font_unicodes} --output-file=${web_fonts}/latin.ttf --layout-features=* --notdef-outline
  COMMAND ${HARBOUR_PYFTSUBSET} ${HARBOUR_WEB_CHINESE_FONT} --font-number=0
          --text-file=${font_text} --unicodes-file=${font_unicodes}
          --output-file=${web_fonts}/chinese.ttf --notdef-outline
  DEPENDS ${font_inputs} ${CMAKE_SOURCE_DIR}/cmake/FontText.cmake
  COMMENT "Cutting the fonts down to the game's texts")
add_custom_target(harbour_web_fonts DEPENDS ${web_fonts}/latin.ttf ${web_fonts}/chinese.ttf)

# The page: index.html, harbour.js, harbour.wasm and harbour.data (assets, catalogs, fonts).
file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/web/*.cpp)
add_executable(harbour ${web_sources})
set_target_properties(harbour PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_libraries(harbour PRIVATE harbour_game harbour_frontend)
target_compile_definitions(harbour PRIVATE HARBOUR_WEB_LATIN_FONT="${HARBOUR_WEB_LATIN_FONT}"
                                           HARBOUR_WEB_CHINESE_FONT="${HARBOUR_WEB_CHINESE_FONT}")
add_dependencies(harbour harbour_web_fonts harbour_catalogs)
target_link_options(harbour PRIVATE -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,ccall -sENVIRONMENT=web
  --pre-js ${CMAKE_SOURCE_DIR}/src/web/page/pre.js
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@${CMAKE_INSTALL_FULL_DATADIR}/harbour-town"
  "SHELL:--preload-file ${HARBOUR_CATALOGS_DIR}@${CMAKE_INSTALL_FULL_LOCALEDIR}"
  "SHELL:--preload-file ${web_fonts}/latin.ttf@${HARBOUR_WEB_LATIN_FONT}"
  "SHELL:--preload-file ${web_fonts}/chinese.ttf@${HARBOUR_WEB_CHINESE_FONT}")
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET harbour APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/web/page/pre.js ${asset_files}
                                                         ${web_fonts}/latin.ttf ${web_fonts}/chinese.ttf)
add_custom_command(TARGET harbour POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/src/web/page/index.html ${CMAKE_BINARY_DIR}/index.html)

# The headless tools under node (bin/harbour-node.js), from the desktop's own subcommands.
set(node_sources ${CMAKE_SOURCE_DIR}/src/web/node/NodeMain.cpp)
foreach(command IN ITEMS CommandSupport ChildRuns NumCommand ConfigCommand BalanceCommand SaveCommand SimulateCommand)
  list(APPEND node_sources ${CMAKE_SOURCE_DIR}/src/app/${command}.cpp)
endforeach()
add_executable(harbour-node ${node_sources})
target_link_libraries(harbour-node PRIVATE harbour_game)
target_link_options(harbour-node PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sTOTAL_STACK=1048576
  --pre-js ${CMAKE_SOURCE_DIR}/src/web/page/node-env.js)

if(HARBOUR_TESTS)
  enable_testing()
  include(cmake/WebTests.cmake)
endif()
