# Wraps a text file into a C++ source: cmake -DIN=<file> -DOUT=<file.cpp> -DNAME=<symbol> -P EmbedText.cmake
# The bytes go in as numbers, so no character of the file (tabs, blanks, quotes) can be changed on the way.
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
set(lines "")
set(at 0)
while(at LESS hexLength)
  string(SUBSTRING "${hex}" ${at} 48 chunk)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," chunk "${chunk}")
  string(APPEND lines "${chunk}\n")
  math(EXPR at "${at} + 48")
endwhile()
get_filename_component(inName "${IN}" NAME)
file(WRITE "${OUT}.tmp" "// Generated from ${inName}; do not edit.\n#include <cstddef>\nnamespace doza {\n"
  "extern const unsigned char ${NAME}[];\nextern const std::size_t ${NAME}Size;\n"
  "const unsigned char ${NAME}[] = {\n${lines}0};\nconst std::size_t ${NAME}Size = ${size};\n}\n")
file(RENAME "${OUT}.tmp" "${OUT}")
