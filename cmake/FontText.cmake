# Writes the text that the page's fonts are cut down to: every character of the catalogs, the
# configuration and the code under SOURCE_DIR, and printable ASCII, to OUTPUT; the code's
# "\uXXXX" escapes, as code points, to UNICODES.
set(text " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~…×·")
file(GLOB inputs ${SOURCE_DIR}/po/*.po ${SOURCE_DIR}/po/config/*.po ${SOURCE_DIR}/assets/Config/GameConfig.json)
file(GLOB_RECURSE code ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
set(unicodes "")
foreach(input IN LISTS inputs code)
  file(READ ${input} content)
  string(APPEND text "${content}")
  string(REGEX MATCHALL "\\\\u[0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F]" escapes "${content}")
  foreach(escape IN LISTS escapes)
    string(SUBSTRING ${escape} 2 4 point)
    string(APPEND unicodes "${point}\n")
  endforeach()
endforeach()
file(WRITE ${OUTPUT} "${text}")
file(WRITE ${UNICODES} "${unicodes}")
