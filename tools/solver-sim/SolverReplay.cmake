# Won deals of a greedy player (GAME, each of OPTIONS, the winnable bit among them), laid at
# solitaire-sim's table from their recorded order and replayed move by move through the rule
# object (the table making Canfield's and Eagle's refills itself, checked line by line) to the win;
# the table's deal is the layout the player played, card for card; the same seed gives the same
# transcript.
string(REPLACE "," ";" OPTIONS "${OPTIONS}")
foreach(_options ${OPTIONS})
  foreach(_run 1 2)
    execute_process(COMMAND ${SOLVER} --game ${GAME} --games ${GAMES} --seed 1 --options ${_options}
                            --transcript ${OUT}-${_options}-${_run}.txt
                    RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR "solver-sim gave ${_rc}: ${_out}${_err}")
    endif()
  endforeach()
  file(READ ${OUT}-${_options}-1.txt _one)
  file(READ ${OUT}-${_options}-2.txt _two)
  if(NOT _one STREQUAL _two)
    message(FATAL_ERROR "the same seed gave two transcripts")
  endif()
  file(STRINGS ${OUT}-${_options}-1.txt _lines)
  set(_deal "")
  set(_moves "")
  set(_replayed 0)
  math(EXPR _hex "${_options}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" _hex "${_hex}")
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^dealorder ")
      set(_deal "${_line}")
      set(_moves "")
      set(_layout "")
    elseif(_line MATCHES "^(pile t|stock [1-9])")
      # Clock's table turns the centre card at the deal: its stock is checked by the refill.
      if(NOT (GAME EQUAL 9 AND _line MATCHES "^stock "))
        list(APPEND _layout "${_line}")
      endif()
    elseif(_line MATCHES "^move ")
      string(REGEX REPLACE " coins.*$" "" _plain "${_line}")
      if(GAME EQUAL 2 AND _plain MATCHES "^(move [0-9]+) stock 7 ([^ ]+ [^ ]+ [^ ]+ [^ ]+ [^ ]+) ([^ ]+ [^ ]+)$")
        # Baroness's last deal of seven cards is the table's two clicks.
        string(APPEND _moves "${CMAKE_MATCH_1} stock 5 ${CMAKE_MATCH_2}\n${CMAKE_MATCH_1} stock 2 ${CMAKE_MATCH_3}\n")
      else()
        string(APPEND _moves "${_line}\n")
      endif()
    elseif(_line MATCHES "^result won" AND _replayed LESS 6)
      math(EXPR _replayed "${_replayed} + 1")
      file(WRITE ${OUT}-deal.txt "${_deal}\n")
      file(WRITE ${OUT}-script.txt "${_moves}")
      execute_process(COMMAND ${SIM} --game ${GAME} --seed 1 --options ${_hex} --deal ${OUT}-deal.txt
                              --script ${OUT}-script.txt --dump --transcript ${OUT}-table.txt
                      RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
      # A table that offers its finish plays the last cards home itself: a line refused only
      # once the game is won (the dump is of the table when it stopped) is one the finish made
      # needless.
      if(NOT (_rc EQUAL 0 OR _rc EQUAL 1) OR NOT _out MATCHES "\ngameOver 1\n")
        message(FATAL_ERROR "a won deal did not replay to the win (${_rc}): ${_deal}\n${_out}${_err}")
      endif()
      file(READ ${OUT}-table.txt _table)
      string(FIND "${_table}" "\nmove " _firstMove)
      string(SUBSTRING "${_table}" 0 ${_firstMove} _dealt)
      foreach(_pile IN LISTS _layout)
        string(FIND "${_dealt}\n" "\n${_pile}\n" _at)
        if(_at LESS 0)
          message(FATAL_ERROR "the table's deal lacks '${_pile}' of the player's layout:\n${_dealt}")
        endif()
      endforeach()
    endif()
  endforeach()
  if(_replayed EQUAL 0)
    message(FATAL_ERROR "no deal was won with options ${_options}")
  endif()
  message(STATUS "options ${_options}: ${_replayed} won deals replayed")
endforeach()
