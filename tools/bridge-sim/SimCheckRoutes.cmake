# Deals bid and never played, with a random seat among them, and rubbers played with the
# computer's calls: the checkers accept 2,000 deals of each bid alone and a few played rubbers at
# the lowest strength (every card decision plays out its trials), the same seed writes the same
# transcript, and a transcript whose routing fields were tampered with is refused.
file(MAKE_DIRECTORY ${OUT})
foreach(_run "bidding;--bidding-only;--games;2000" "random-seat;--bidding-only;--games;2000;--random-seat;3"
             "played;--rubbers;5;--scoring;chicago;--calls;computer;--skill;1")
  list(GET _run 0 _name)
  list(SUBLIST _run 1 -1 _args)
  foreach(_copy 1 2)
    execute_process(COMMAND ${SIM} ${_args} --seed 1 --transcript ${OUT}/${_name}-${_copy}.txt
                    RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_QUIET)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR "${_name}: exit ${_rc}")
    endif()
  endforeach()
  file(READ ${OUT}/${_name}-1.txt _first)
  file(READ ${OUT}/${_name}-2.txt _second)
  if(NOT _first STREQUAL _second)
    message(FATAL_ERROR "${_name}: the same seed wrote another transcript")
  endif()
  foreach(_checker ${CHECKER} ${OPENINGS})
    execute_process(COMMAND ${PYTHON} ${_checker} ${OUT}/${_name}-1.txt RESULT_VARIABLE _rc OUTPUT_VARIABLE _said)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR "${_name}: ${_checker} refused the transcript: ${_said}")
    endif()
  endforeach()
endforeach()

# Each tampering, made at its first place in the bidding transcript, is refused.
file(READ ${OUT}/bidding-1.txt _text)
foreach(_change "own 0x4 1S opp|own 0x5 1S opp" "route major:RateLine_1S marked|route minor:RateLine_1S marked"
                "route major:RateLine_1S marked|route major:RateLine_1H marked" "last 0 contract 1S|last 1 contract 1S"
                "contract 1S via C0:ni>major|contract 2S via C0:ni>major"
                "via C0:ni>major route major:RateLine_1S marked|via C0:none>major route major:RateLine_1S marked"
                "via C0:none>default route|via C0:ni>default route" "opp 0xE Pa last|opp 0xEE PaPa last"
                "deal 1 number 2 dealer E vul ew|deal 1 number 2 dealer E vul none"
                "deal 2 number 3 dealer S|deal 2 number 4 dealer S")
  string(FIND "${_change}" "|" _bar)
  string(SUBSTRING "${_change}" 0 ${_bar} _from)
  math(EXPR _after "${_bar} + 1")
  string(SUBSTRING "${_change}" ${_after} -1 _to)
  string(FIND "${_text}" "${_from}" _at)
  if(_at LESS 0)
    message(FATAL_ERROR "no \"${_from}\" in the transcript to change")
  endif()
  string(SUBSTRING "${_text}" 0 ${_at} _head)
  string(LENGTH "${_from}" _length)
  math(EXPR _rest "${_at} + ${_length}")
  string(SUBSTRING "${_text}" ${_rest} -1 _tail)
  file(WRITE ${OUT}/tampered.txt "${_head}${_to}${_tail}")
  execute_process(COMMAND ${PYTHON} ${CHECKER} ${OUT}/tampered.txt RESULT_VARIABLE _rc OUTPUT_VARIABLE _said)
  if(_rc EQUAL 0)
    message(FATAL_ERROR "the checker accepted \"${_to}\" for \"${_from}\"")
  endif()
endforeach()

# A stand-in that marked anything but Pass: every rule is entered, so no stand-in answers; the
# first table route that marked 1N is written as its stand-in's.
string(REGEX MATCH "route [a-z]+:[^ \n=]+ marked 1N\n" _routed "${_text}")
if(NOT _routed)
  message(FATAL_ERROR "no rule route marking 1N in the transcript to change")
endif()
string(REPLACE " marked 1N\n" "=standin marked 1N\n" _marked "${_routed}")
set(_standin "${_routed}")
string(FIND "${_text}" "${_standin}" _at)
string(SUBSTRING "${_text}" 0 ${_at} _head)
string(LENGTH "${_standin}" _length)
math(EXPR _rest "${_at} + ${_length}")
string(SUBSTRING "${_text}" ${_rest} -1 _tail)
file(WRITE ${OUT}/tampered.txt "${_head}${_marked}${_tail}")
execute_process(COMMAND ${PYTHON} ${CHECKER} ${OUT}/tampered.txt RESULT_VARIABLE _rc OUTPUT_VARIABLE _said)
if(_rc EQUAL 0)
  message(FATAL_ERROR "the checker accepted a stand-in that marked 1N: ${_standin}")
endif()
