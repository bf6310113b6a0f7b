# Klondike's deal laid from a card order, its transcript replayed as a script through the rule
# object to the same lines and a dump, a refused line named with status 1, and every finish taken
# written right after the line of its move.
set(_ranks A 2 3 4 5 6 7 8 9 10 J Q K)
set(_order "dealorder")
foreach(_suit C D H S)
  foreach(_rank ${_ranks})
    string(APPEND _order " ${_rank}${_suit}")
  endforeach()
endforeach()
file(WRITE ${OUT}-deal.txt "${_order}\n")

execute_process(COMMAND ${SIM} --game 21 --deals 1 --seed 3 --deal ${OUT}-deal.txt --transcript ${OUT}-played.txt
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "--deal gave ${_rc}: ${_out}${_err}")
endif()
file(READ ${OUT}-played.txt _played)
foreach(_pile "pile t0 AC\n" "pile t1 #2C 8C\n" "pile t6 #7C #KC #5D #9D #QD #AH 2H\n"
              "stock 24 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH AS 2S")
  string(FIND "${_played}" "${_pile}" _at)
  if(_at LESS 0)
    message(FATAL_ERROR "--deal: no line ${_pile} in ${_played}")
  endif()
endforeach()

execute_process(COMMAND ${SIM} --game 21 --seed 3 --deal ${OUT}-deal.txt --script ${OUT}-played.txt --dump
                        --transcript ${OUT}-replayed.txt
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0 OR NOT _out MATCHES "\nmoveCounter [0-9]+\nscore [0-9]+\ngameOver [01]\npasses [0-9]+\ncounter klondike-row 0\nblock [0-9a-f]+\n")
  message(FATAL_ERROR "--script --dump gave ${_rc}: ${_out}${_err}")
endif()
file(READ ${OUT}-replayed.txt _replayed)
string(REGEX REPLACE "\nend [^\n]*" "" _played "${_played}")
string(REGEX REPLACE "\nend [^\n]*" "" _replayed "${_replayed}")
if(NOT _played STREQUAL _replayed)
  message(FATAL_ERROR "the replayed transcript differs from the played one")
endif()

file(WRITE ${OUT}-refused.txt "move 1 click t0:0 1 f7 AC\nmove 2 drag t1:1 1 t2 8C\nmove 3 stock 3 3H 4H 5H\n")
execute_process(COMMAND ${SIM} --game 21 --seed 3 --deal ${OUT}-deal.txt --script ${OUT}-refused.txt --dump
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 1 OR NOT _out MATCHES "solitaire-sim: refused move 2 drag t1:1 1 t2 8C\n.*pile f7 AC\n")
  message(FATAL_ERROR "a refused line gave ${_rc}: ${_out}${_err}")
endif()

execute_process(COMMAND ${SIM} --game 21 --options all --deals 120 --seed 1 --transcript ${OUT}-finish.txt
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
file(STRINGS ${OUT}-finish.txt _lines)
set(_previous "")
set(_finishes 0)
foreach(_line IN LISTS _lines)
  if(_line STREQUAL "finish yes")
    math(EXPR _finishes "${_finishes} + 1")
    if(NOT _previous MATCHES "^move ")
      message(FATAL_ERROR "finish yes after: ${_previous}")
    endif()
  endif()
  set(_previous "${_line}")
endforeach()
if(NOT _rc EQUAL 0 OR _finishes EQUAL 0)
  message(FATAL_ERROR "120 deals gave ${_rc} and ${_finishes} finishes: ${_out}${_err}")
endif()

# A deal file that is not a deck is refused with status 2 and says why.
string(REPLACE " KS" " AS" _twice "${_order}")
file(WRITE ${OUT}-twice.txt "${_twice}\n")
execute_process(COMMAND ${SIM} --game 21 --deals 1 --seed 3 --deal ${OUT}-twice.txt
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 2 OR NOT _err MATCHES "a card too often: AS")
  message(FATAL_ERROR "a deal with a card twice gave ${_rc}: ${_err}")
endif()
