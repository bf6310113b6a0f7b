# The computer's openings and their grades, in rubber, chicago and duplicate against each kind of
# opponent, agree with the opening rule read afresh by check_openings.py; against itself the two
# tables of every duplicate board agree from the hands to the result.
file(MAKE_DIRECTORY ${OUT})
# A few rubbers and boards at the lowest strength: every card decision plays out its trials.
foreach(_run "rubber;--rubbers;2" "chicago;--rubbers;3" "duplicate;--rubbers;6;--opponents;computer"
             "duplicate;--rubbers;6;--opponents;random" "duplicate;--rubbers;6;--opponents;randomcalls"
             "duplicate;--rubbers;6;--opponents;pass" "duplicate;--rubbers;6;--opponents;randomcards")
  list(GET _run 0 _scoring)
  list(SUBLIST _run 1 -1 _args)
  string(REPLACE ";" "_" _name "${_run}")
  execute_process(COMMAND ${SIM} ${_args} --seed 6 --skill 1 --calls computer --scoring ${_scoring}
                          --transcript ${OUT}/${_name}.txt
                  RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${_name}: exit ${_rc}")
  endif()
  foreach(_checker ${CHECKER} ${OPENINGS})
    execute_process(COMMAND ${PYTHON} ${_checker} ${OUT}/${_name}.txt RESULT_VARIABLE _rc OUTPUT_VARIABLE _said)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR "${_name}: ${_checker} refused the transcript: ${_said}")
    endif()
  endforeach()
endforeach()

# Against itself: the lines of table 1 and table 2 of each board are the same but for the table.
file(STRINGS ${OUT}/duplicate_--rubbers_6_--opponents_computer.txt _lines)
set(_tables "" "")
set(_table 0)
foreach(_line ${_lines})
  if(_line MATCHES "^board [0-9]+ table ([12]) ")
    set(_table ${CMAKE_MATCH_1})
    string(REGEX REPLACE " table [12] " " " _line "${_line}")
  elseif(_line MATCHES "^(imps|end) ")
    if(_line MATCHES "^imps " AND NOT _line MATCHES " 0$")
      message(FATAL_ERROR "against itself: ${_line}")
    endif()
    if(NOT "${_table1}" STREQUAL "${_table2}")
      message(FATAL_ERROR "against itself the tables differ before \"${_line}\"")
    endif()
    set(_table1 "")
    set(_table2 "")
    set(_table 0)
    continue()
  endif()
  if(_table EQUAL 1)
    string(APPEND _table1 "${_line}\n")
  elseif(_table EQUAL 2)
    string(APPEND _table2 "${_line}\n")
  endif()
endforeach()
