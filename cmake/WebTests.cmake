# The headless base tests under node, reading the source tree through node's file system.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_library(web_gtest STATIC /usr/src/googletest/googletest/src/gtest-all.cc
                             /usr/src/googletest/googlemock/src/gmock-all.cc
                             /usr/src/googletest/googletest/src/gtest_main.cc)
target_include_directories(web_gtest SYSTEM PUBLIC /usr/src/googletest/googletest /usr/src/googletest/googlemock)
function(harbour_node_test name)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  harbour_sources(srcs tests ${ARG_DIRS})
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} web_gtest)
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/src/web/page/node-env.js)
  target_link_options(${name} PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sTOTAL_STACK=1048576
    --pre-js ${CMAKE_SOURCE_DIR}/src/web/page/node-env.js)
  add_test(NAME web_${name} COMMAND ${HARBOUR_NODE} --no-experimental-fetch ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.js
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(web_${name} PROPERTIES ENVIRONMENT
    "HARBOUR_SOURCE_DIR=${CMAKE_SOURCE_DIR};HARBOUR_TEST_PROGRAM=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/harbour")
endfunction()
harbour_node_test(base_tests DIRS numbers config core LIBS harbour_base)
harbour_node_test(compat_tests DIRS web LIBS harbour_engine)
