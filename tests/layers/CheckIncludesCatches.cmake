# The include check refuses a fixture tree that breaks each rule once, naming every break.
execute_process(COMMAND bash ${SCRIPT} ${DATA}/src OUTPUT_VARIABLE _out RESULT_VARIABLE _rc)
file(READ ${DATA}/expected.txt _expected)
if(_rc EQUAL 0)
  message(FATAL_ERROR "the include check passed a tree that breaks the layers")
endif()
if(NOT _out STREQUAL _expected)
  message(FATAL_ERROR "the include check reported\n${_out}\ninstead of\n${_expected}")
endif()
