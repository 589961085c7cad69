# The interface's string table: GNU gettext catalogs under po/ (the game's texts) and
# po/config/ (the configuration's texts), compiled with msgfmt into the build tree's
# share/locale/<language>/LC_MESSAGES/, where an install puts them too. The game finds them as
# it finds the assets: beside the executable, then in the installed folder.
find_program(HARBOUR_MSGFMT msgfmt REQUIRED)

file(RELATIVE_PATH HARBOUR_CATALOGS_BESIDE_EXECUTABLE ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LOCALEDIR})
get_filename_component(HARBOUR_CATALOGS_DIR
  ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${HARBOUR_CATALOGS_BESIDE_EXECUTABLE} ABSOLUTE)
target_compile_definitions(harbour_engine PRIVATE
  HARBOUR_CATALOGS_BESIDE_EXECUTABLE="${HARBOUR_CATALOGS_BESIDE_EXECUTABLE}"
  HARBOUR_INSTALLED_CATALOGS_DIR="${CMAKE_INSTALL_FULL_LOCALEDIR}")

# The languages: po/LINGUAS, one code a line (adding a language is its two catalogs and a line).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS)
file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS HARBOUR_LANGUAGES REGEX "^[^#]")
list(TRANSFORM HARBOUR_LANGUAGES STRIP)
set(catalogs "")
foreach(domain_folder IN ITEMS "harbour-town;po" "harbour-town-config;po/config")
  list(GET domain_folder 0 domain)
  list(GET domain_folder 1 folder)
  foreach(language IN LISTS HARBOUR_LANGUAGES)
    set(po ${CMAKE_SOURCE_DIR}/${folder}/${language}.po)
    set(out_dir ${HARBOUR_CATALOGS_DIR}/${language}/LC_MESSAGES)
    set(mo ${out_dir}/${domain}.mo)
    add_custom_command(OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND ${HARBOUR_MSGFMT} --check-format --check-header -o ${mo} ${po}
      DEPENDS ${po}
      COMMENT "Compiling the ${language} catalog ${domain}")
    list(APPEND catalogs ${mo})
  endforeach()
endforeach()
add_custom_target(harbour_catalogs ALL DEPENDS ${catalogs})
