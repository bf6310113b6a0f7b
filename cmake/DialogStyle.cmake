# The colours the dialogs draw with come from the style sheet the art is drawn with, so the
# program's lines and the pictures cannot drift apart: they become a header of the shell.
set(_style ${CMAKE_SOURCE_DIR}/assets/style.ini)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_style})
file(READ ${_style} _style_text)
foreach(_key etch_shadow etch_highlight list_selection)
  if(NOT _style_text MATCHES "\n${_key} *= *#([0-9a-fA-F][0-9a-fA-F])([0-9a-fA-F][0-9a-fA-F])([0-9a-fA-F][0-9a-fA-F])")
    message(FATAL_ERROR "assets/style.ini: [dialog] ${_key} = #rrggbb is missing")
  endif()
  set(_rgb "")
  foreach(_i 1 2 3)
    math(EXPR _v "0x${CMAKE_MATCH_${_i}}" OUTPUT_FORMAT DECIMAL)
    list(APPEND _rgb ${_v})
  endforeach()
  string(REPLACE ";" ", " _${_key} "${_rgb}")
endforeach()
set(ZELBO_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(CONFIGURE OUTPUT ${ZELBO_GENERATED_DIR}/shell/DialogStyle.h CONTENT
"#pragma once
// Written by the build from assets/style.ini ([dialog] etch_shadow, etch_highlight, list_selection).
#include \"base/Types.h\"

constexpr u8 kDialogEtchShadow[3] = {${_etch_shadow}};
constexpr u8 kDialogEtchHighlight[3] = {${_etch_highlight}};
constexpr u8 kDialogSelection[3] = {${_list_selection}};
")
