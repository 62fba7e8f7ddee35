# Plays ${PONDLIGHT} ${ARGS} in a window under a fresh virtual display, on a machine without sound (an ALSA
# device that does not exist), and expects the terminal to show the window's summary line and nothing else,
# while the log file in ${DATA_DIR} keeps what the audio drivers said.
file(REMOVE_RECURSE ${DATA_DIR})
# Under the sanitizers: the audio driver SDL loads and unloads again leaves allocations the leak checker cannot
# name; this test is about the terminal, the others look for our leaks.
if(DEFINED ENV{ASAN_OPTIONS})
  set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
endif()
foreach(attempt 1 2 3)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=alsa AUDIODEV=pondlight-no-such-device
                          ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${PONDLIGHT} --data-dir ${DATA_DIR} ${ARGS}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT "${err}${out}" MATCHES "Xvfb failed to start|Cannot establish any listening sockets")
    break()
  endif()
endforeach()
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${PONDLIGHT} exited with ${code}:\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "^pondlight: [0-9]+ frames [^\n]*; no sound device\\)\n$")
  message(FATAL_ERROR "expected the summary line alone, the terminal showed:\n${out}${err}")
endif()
file(READ ${DATA_DIR}/pondlight.log log)
if(NOT log MATCHES "no sound: ")
  message(FATAL_ERROR "the log file does not say why there is no sound:\n${log}")
endif()
message("${out}")
