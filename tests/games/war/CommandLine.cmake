# war-sim takes --games N --seed S [--wars-to-win 0|3|6|9] [--transcript FILE] and nothing else.
# Each case's arguments separated by colons.
set(_refused
  "--games:1"
  "--seed:1"
  "--games:0:--seed:1"
  "--games:1:--seed:1:--wars-to-win:5"
  "--games:1:--seed:1:--wars-to-win:12"
  "--games:1:--seed:1:--skill:2"
  "--games:1:--seed:1:--random-seat:0"
  "--games:1:--seed:x"
  "--games:1:--seed")
foreach(_args IN LISTS _refused)
  string(REPLACE ":" ";" _list "${_args}")
  execute_process(COMMAND ${SIM} ${_list} RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 2 OR NOT _err MATCHES "^usage: war-sim --games N --seed S \\[--wars-to-win 0\\|3\\|6\\|9\\] \\[--transcript FILE\\]\n$")
    message(FATAL_ERROR "war-sim ${_args} was not refused with the usage line: ${_rc} ${_err}")
  endif()
endforeach()
execute_process(COMMAND ${SIM} --wars-to-win 9 --seed -4 --games 2 RESULT_VARIABLE _rc OUTPUT_VARIABLE _out)
if(NOT _rc EQUAL 0 OR NOT _out MATCHES "games 2 seed -4 wars-to-win 9")
  message(FATAL_ERROR "war-sim refused a good command line: ${_rc} ${_out}")
endif()
