# 2,000 deals bid with drawn part scores: the same seed writes the same transcript byte for byte,
# the outside checkers accept it and its summary, and each tampering with what the driver did
# after the rule marked (a trim dropped, the part score it read, a hand, a class count) is refused.
file(MAKE_DIRECTORY ${OUT})
foreach(_copy 1 2)
  execute_process(COMMAND ${SIM} --bidding-only --games 2000 --seed 3 --score random
                          --transcript ${OUT}/bidding-${_copy}.txt
                  RESULT_VARIABLE _rc OUTPUT_FILE ${OUT}/summary-${_copy}.txt ERROR_QUIET)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "bridge-sim: exit ${_rc}")
  endif()
endforeach()
file(READ ${OUT}/bidding-1.txt _text)
file(READ ${OUT}/bidding-2.txt _second)
if(NOT _text STREQUAL _second)
  message(FATAL_ERROR "the same seed wrote another transcript")
endif()
foreach(_checker ${DISPATCH_CHECKER} ${BIDDING_CHECKER})
  execute_process(COMMAND ${PYTHON} ${_checker} ${OUT}/bidding-1.txt ${OUT}/summary-1.txt RESULT_VARIABLE _rc
                  OUTPUT_VARIABLE _said)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${_checker} refused the transcript: ${_said}")
  endif()
endforeach()

# One opening's deals with a random seat among the callers: each deal written opens as asked.
execute_process(COMMAND ${SIM} --bidding-only --games 300 --seed 2 --score random --random-seat 1 --opening 1C
                        --transcript ${OUT}/opening.txt
                RESULT_VARIABLE _rc OUTPUT_FILE ${OUT}/opening-summary.txt ERROR_QUIET)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "bridge-sim --opening 1C: exit ${_rc}")
endif()
foreach(_checker ${DISPATCH_CHECKER} ${BIDDING_CHECKER})
  execute_process(COMMAND ${PYTHON} ${_checker} ${OUT}/opening.txt ${OUT}/opening-summary.txt RESULT_VARIABLE _rc
                  OUTPUT_VARIABLE _said)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${_checker} refused the 1C deals: ${_said}")
  endif()
endforeach()

function(expect_refused _what _transcript _summary)
  file(WRITE ${OUT}/tampered.txt "${_transcript}")
  file(WRITE ${OUT}/tampered-summary.txt "${_summary}")
  execute_process(COMMAND ${PYTHON} ${BIDDING_CHECKER} ${OUT}/tampered.txt ${OUT}/tampered-summary.txt
                  RESULT_VARIABLE _rc OUTPUT_QUIET)
  if(_rc EQUAL 0)
    message(FATAL_ERROR "the checker accepted ${_what}")
  endif()
endfunction()

function(replace_first _text _from _to _out)
  string(FIND "${_text}" "${_from}" _at)
  if(_at LESS 0)
    message(FATAL_ERROR "no \"${_from}\" in the transcript to change")
  endif()
  string(SUBSTRING "${_text}" 0 ${_at} _head)
  string(LENGTH "${_from}" _length)
  math(EXPR _rest "${_at} + ${_length}")
  string(SUBSTRING "${_text}" ${_rest} -1 _tail)
  set(${_out} "${_head}${_to}${_tail}" PARENT_SCOPE)
endfunction()

file(READ ${OUT}/summary-1.txt _summary)
replace_first("${_text}" " fallback trim" "" _changed)
expect_refused("a trim dropped" "${_changed}" "${_summary}")
replace_first("${_text}" "hand N A" "hand N K" _changed)
expect_refused("a hand changed" "${_changed}" "${_summary}")
replace_first("${_summary}" "contracts passed-out " "contracts passed-out 1" _changed)
expect_refused("a class count changed" "${_text}" "${_changed}")
# The part score of the first deal trimmed, made zero for both sides: nothing is trimmed then.
string(FIND "${_text}" " fallback trim" _trim)
string(SUBSTRING "${_text}" 0 ${_trim} _before)
string(FIND "${_before}" "partscore " _score REVERSE)
string(SUBSTRING "${_text}" 0 ${_score} _head)
string(SUBSTRING "${_text}" ${_score} -1 _tail)
string(FIND "${_tail}" "\n" _end)
string(SUBSTRING "${_tail}" ${_end} -1 _tail)
expect_refused("a part score changed" "${_head}partscore 0 0${_tail}" "${_summary}")

# Each one-, two- and three-level opening answered with the opponents passing:
# the checkers replay the driver's trims and fallbacks after their rules.
foreach(_opening 1C 1D 1H 1S 1N 2C 2D 2H 2S 2N 3C 3D 3H 3S)
  execute_process(COMMAND ${SIM} --bidding-only --games 1000 --seed 1 --score random --opponents pass
                          --opening ${_opening} --transcript ${OUT}/opening-${_opening}.txt
                  RESULT_VARIABLE _rc OUTPUT_FILE ${OUT}/opening-${_opening}-summary.txt ERROR_QUIET)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "bridge-sim --opening ${_opening}: exit ${_rc}")
  endif()
  foreach(_checker ${DISPATCH_CHECKER} ${BIDDING_CHECKER})
    execute_process(COMMAND ${PYTHON} ${_checker} ${OUT}/opening-${_opening}.txt
                            ${OUT}/opening-${_opening}-summary.txt RESULT_VARIABLE _rc OUTPUT_VARIABLE _said)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR "${_checker} refused the ${_opening} deals: ${_said}")
    endif()
  endforeach()
endforeach()
foreach(_pair "2H;higher" "1C;minor" "1D;minor")
  list(GET _pair 0 _opening)
  list(GET _pair 1 _table)
  file(READ ${OUT}/opening-${_opening}.txt _text)
  if(NOT _text MATCHES "route ${_table}:RateLine_${_opening}[0-9A-Z]* marked [0-9A-Z]+ fallback trim")
    message(FATAL_ERROR "no trim after a ${_opening} opening's rule was written")
  endif()
endforeach()

# The answer to 1N-2D-3H is worked out afresh from the hand: a mark the other way is refused.
file(READ ${OUT}/opening-1N.txt _text)
string(REGEX MATCH "route higher:RateLine_1N2D3H marked (P|4H)" _found "${_text}")
if(NOT _found)
  message(FATAL_ERROR "no 1N-2D-3H answer was written")
endif()
if(CMAKE_MATCH_1 STREQUAL "P")
  string(REPLACE "${_found}" "route higher:RateLine_1N2D3H marked 4H" _tampered "${_text}")
else()
  string(REPLACE "${_found}" "route higher:RateLine_1N2D3H marked P" _tampered "${_text}")
endif()
file(WRITE ${OUT}/opening-1N-tampered.txt "${_tampered}")
execute_process(COMMAND ${PYTHON} ${BIDDING_CHECKER} ${OUT}/opening-1N-tampered.txt ${OUT}/opening-1N-summary.txt
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _said)
if(_rc EQUAL 0 OR NOT _said MATCHES "RateLine_1N2D3H")
  message(FATAL_ERROR "the checker took a 1N-2D-3H answer against the hand: ${_said}")
endif()
