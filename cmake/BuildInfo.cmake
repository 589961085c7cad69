# The version and the commit the executable was built from, refreshed at every build (the
# generated source changes, and is recompiled, only when the commit or its dirtiness does).
set(HARBOUR_BUILD_INFO ${CMAKE_BINARY_DIR}/generated/BuildInfo.cpp)
add_custom_target(harbour_build_info
  BYPRODUCTS ${HARBOUR_BUILD_INFO}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUTPUT=${HARBOUR_BUILD_INFO}
          -DVERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/WriteBuildInfo.cmake
  COMMENT "Recording the build's commit")
target_sources(harbour PRIVATE ${HARBOUR_BUILD_INFO})
add_dependencies(harbour harbour_build_info)
