# pondlight_usage_error_tests(PREFIX TARGET CASES...): one test per case "ARGUMENTS|LINE": the program run with
# those arguments must print that one line and exit with code 2 (ExpectUsageError.cmake).
function(pondlight_usage_error_tests prefix target)
  foreach(case ${ARGN})
    string(FIND "${case}" "|" bar)
    string(SUBSTRING "${case}" 0 ${bar} arguments)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${case}" ${bar} -1 line)
    separate_arguments(parts UNIX_COMMAND "${arguments}")
    string(MAKE_C_IDENTIFIER "${parts}" name)
    add_test(NAME ${prefix}_${name}
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DNAME=${target} "-DARGS=${parts}"
                     "-DLINE=${line}" -P ${PROJECT_SOURCE_DIR}/tests/ExpectUsageError.cmake)
  endforeach()
endfunction()
