# Helpers that keep the per-layer targets uniform. Each layer is one static library that links
# the layer below it PUBLIC, so a program names only the top layer it needs.

# zelbo_layer(NAME BELOW "glob;glob" [EXCLUDE regex...]): a static library of the sources the
# globs find, standing on BELOW ("" for the bottom layer).
function(zelbo_layer name below globs)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  set(_src "")
  foreach(_g ${globs})
    file(GLOB _found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${_g})
    list(APPEND _src ${_found})
  endforeach()
  foreach(_x ${ARG_EXCLUDE})
    list(FILTER _src EXCLUDE REGEX "${_x}")
  endforeach()
  add_library(${name} STATIC ${_src})
  target_link_libraries(${name} PUBLIC zelbo_flags ${below})
endfunction()

# The allocator replaces the global operator new, so it must be linked as an object, not picked
# out of an archive only when something happens to reference it first.
add_library(zelbo_allocator OBJECT ${CMAKE_SOURCE_DIR}/src/base/MemoryAllocator.cpp)
target_link_libraries(zelbo_allocator PUBLIC zelbo_flags)

# zelbo_link_program(TARGET [WITH_SDL] [NO_ALLOCATOR] [TOP layer...]): links the top layers the
# program needs (the list of games, standing on every game, when none is given), the SDL
# back end when asked, and the program's allocator.
function(zelbo_link_program target)
  cmake_parse_arguments(ARG "WITH_SDL;NO_ALLOCATOR" "" "TOP" ${ARGN})
  if(ARG_TOP)
    target_link_libraries(${target} PRIVATE ${ARG_TOP})
  else()
    target_link_libraries(${target} PRIVATE games)
  endif()
  if(ARG_WITH_SDL)
    target_link_libraries(${target} PRIVATE veklib_platform_sdl)
  endif()
  target_link_libraries(${target} PRIVATE zelbo_flags)
  if(NOT ARG_NO_ALLOCATOR)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:zelbo_allocator>)
  endif()
endfunction()

# zelbo_simulator(NAME SOURCES... [GAMES n] [SKILL k | NO_SKILL] [SEED s]):
# a game simulator in build/<preset>/tools/, with the simulators' common code; with the tests on,
# its same-seed test (NAME_same_seed, GAMES games at SKILL from SEED): two runs of one seed give
# one transcript of at least 10,000 bytes, the next seed another. A simulator of a game without
# choices (NO_SKILL) is run without --skill.
function(zelbo_simulator name)
  cmake_parse_arguments(ARG "NO_SKILL" "GAMES;SKILL;SEED" "" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE simcommon)
  zelbo_link_program(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  if(ZELBO_BUILD_TESTS)
    foreach(_default GAMES=30 SKILL=2 SEED=5)
      string(REPLACE "=" ";" _pair ${_default})
      list(GET _pair 0 _key)
      list(GET _pair 1 _value)
      if(NOT ARG_${_key})
        set(ARG_${_key} ${_value})
      endif()
    endforeach()
    if(ARG_NO_SKILL)
      set(ARG_SKILL "")
    endif()
    string(REPLACE "-" "_" _test ${name})
    add_test(NAME ${_test}_same_seed
             COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:${name}> -DGAMES=${ARG_GAMES}
                     "-DSKILL=${ARG_SKILL}" -DSEED=${ARG_SEED}
                     -DOUT=${ZELBO_TEST_HOME}/${name}-same-seed
                     -P ${CMAKE_SOURCE_DIR}/tools/simcommon/SimSameSeed.cmake)
    set_tests_properties(${_test}_same_seed PROPERTIES ENVIRONMENT "${ZELBO_TEST_ENV}" TIMEOUT 300)
  endif()
endfunction()

# zelbo_fuzz_target(TEST NAME ENTRY): ENTRY defines a fuzz entry (LLVMFuzzerTestOneInput) for a
# reader of outside data. TEST, the test program of the entry's folder, replays the target's
# corpus through it in every build. With ZELBO_FUZZ (the fuzz preset, clang) the same entry also
# makes the libFuzzer program tests/fuzz_NAME:
#   build/fuzz/tests/fuzz_NAME -max_total_time=300 <a scratch corpus folder> tests/data/<corpus>
function(zelbo_fuzz_target test name entry)
  if(NOT ZELBO_FUZZ)
    return()
  endif()
  add_executable(fuzz_${name} ${entry})
  zelbo_link_program(fuzz_${name})
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(fuzz_${name} PRIVATE ZELBO_FUZZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endfunction()
