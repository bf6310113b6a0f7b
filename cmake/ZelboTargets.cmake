# Helpers that keep the per-layer targets uniform.

set(ZELBO_LAYERS "")

# zelbo_layer(NAME "glob;glob"): a static library of the sources the globs find.
function(zelbo_layer name globs)
  set(_src "")
  foreach(_g ${globs})
    file(GLOB _found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${_g})
    list(APPEND _src ${_found})
  endforeach()
  # The allocator replaces the global operator new, so it must be linked as an object, not
  # picked out of an archive only when something happens to reference it first.
  list(FILTER _src EXCLUDE REGEX ".*/MemoryAllocator\\.cpp$")
  if(_src)
    add_library(${name} STATIC ${_src})
    target_link_libraries(${name} PUBLIC zelbo_flags)
    set(ZELBO_LAYERS ${ZELBO_LAYERS} ${name} PARENT_SCOPE)
  endif()
endfunction()

if(EXISTS ${CMAKE_SOURCE_DIR}/src/base/MemoryAllocator.cpp)
  add_library(zelbo_allocator OBJECT ${CMAKE_SOURCE_DIR}/src/base/MemoryAllocator.cpp)
  target_link_libraries(zelbo_allocator PUBLIC zelbo_flags)
endif()

# zelbo_link_program(TARGET [WITH_SDL] [NO_ALLOCATOR]): links every layer (as one group, since
# the layers call each other in both directions) and the program's allocator.
function(zelbo_link_program target)
  cmake_parse_arguments(ARG "WITH_SDL;NO_ALLOCATOR" "" "" ${ARGN})
  set(_libs "")
  foreach(_l ${ZELBO_LAYERS})
    if(_l STREQUAL "veklib_platform_sdl" AND NOT ARG_WITH_SDL)
      continue()
    endif()
    list(APPEND _libs ${_l})
  endforeach()
  if(_libs)
    list(JOIN _libs "," _joined)
    target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${_joined}>")
  endif()
  target_link_libraries(${target} PRIVATE zelbo_flags)
  if(TARGET zelbo_allocator AND NOT ARG_NO_ALLOCATOR)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:zelbo_allocator>)
  endif()
endfunction()
