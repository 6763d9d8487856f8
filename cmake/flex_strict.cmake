# Runs flex and fails on any message it prints: a warning such as "dangerous trailing
# context" or "rule cannot be matched" means the scanner does not do what its rules say.
execute_process(COMMAND ${FLEX} --noline -o ${OUT} ${IN}
                RESULT_VARIABLE rc ERROR_VARIABLE errors OUTPUT_VARIABLE output)
if(NOT rc EQUAL 0 OR NOT "${errors}${output}" STREQUAL "")
  file(REMOVE ${OUT})
  message(FATAL_ERROR "flex ${IN}:\n${errors}${output}")
endif()
