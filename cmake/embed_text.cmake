# Makes a text file of the source a C++ header, so that the program carries
# the text byte for byte without reading it at run time:
#   cmake -DINPUT=FILE -DOUTPUT=HEADER -DNAME=kName -P embed_text.cmake
# HEADER defines pugnora::NAME, a std::string_view of FILE's bytes, as a raw
# string, whose end the text itself must not hold.
set(delimiter "embedded")
file(READ "${INPUT}" text)
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds )${delimiter}\", which would end the raw string that embeds it")
endif()
file(WRITE "${OUTPUT}" "// Made by the build from ${INPUT}: edit that file, not this one.
#pragma once
#include <string_view>

namespace pugnora {

inline constexpr std::string_view ${NAME} = R\"${delimiter}(${text})${delimiter}\";

}  // namespace pugnora
")
