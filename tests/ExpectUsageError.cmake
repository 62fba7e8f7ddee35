# Runs ${PROGRAM} with ${ARGS}; passes when it exits with 2 after exactly one line on stderr that starts with
# "${NAME}: " (and is "${NAME}: ${LINE}" when LINE is given), and nothing on stdout.
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
string(REGEX REPLACE "\n$" "" line "${err}")
string(FIND "${line}" "\n" newline)
string(FIND "${line}" "${NAME}: " prefix)
if(NOT code EQUAL 2 OR line STREQUAL "" OR NOT newline EQUAL -1 OR NOT prefix EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "${NAME} ${ARGS}: exit code ${code}, stderr:\n${err}\nstdout:\n${out}")
endif()
if(DEFINED LINE AND NOT line STREQUAL "${NAME}: ${LINE}")
  message(FATAL_ERROR "${NAME} ${ARGS}: expected\n${NAME}: ${LINE}\ngot\n${line}")
endif()
