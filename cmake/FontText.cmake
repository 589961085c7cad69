# Writes every character of the catalogs and the configuration under SOURCE_DIR, and printable
# ASCII, to OUTPUT: the text that the page's fonts are cut down to.
set(text " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~…×·")
file(GLOB inputs ${SOURCE_DIR}/po/*.po ${SOURCE_DIR}/po/config/*.po ${SOURCE_DIR}/assets/Config/GameConfig.json)
foreach(input IN LISTS inputs)
  file(READ ${input} content)
  string(APPEND text "${content}")
endforeach()
file(WRITE ${OUTPUT} "${text}")
