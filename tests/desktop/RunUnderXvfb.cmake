# Runs ${PROGRAM} ${ARGS} under a fresh virtual display. xvfb-run -a can lose the race for a display number
# to another xvfb-run starting at the same moment; that start-up failure (not the test's) is tried again.
foreach(attempt 1 2 3)
  execute_process(COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${PROGRAM} ${ARGS}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT "${err}${out}" MATCHES "Xvfb failed to start|Cannot establish any listening sockets")
    break()
  endif()
endforeach()
message("${out}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} exited with ${code}:\n${err}")
endif()
