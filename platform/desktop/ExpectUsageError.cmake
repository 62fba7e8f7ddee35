# Runs ${PONDLIGHT} with ${ARGS}; passes when it exits with 2 after exactly one line on stderr.
execute_process(COMMAND ${PONDLIGHT} ${ARGS} RESULT_VARIABLE code ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 30)
string(STRIP "${err}" err)
string(FIND "${err}" "\n" newline)
if(NOT code EQUAL 2 OR err STREQUAL "" OR NOT newline EQUAL -1)
  message(FATAL_ERROR "pondlight ${ARGS}: exit code ${code}, stderr:\n${err}")
endif()
