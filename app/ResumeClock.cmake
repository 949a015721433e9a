# A data folder's clock goes on where its last run stopped, moved on by --away; an unreadable
# clock file is reported and the clock starts at 2024-01-01.
#   cmake -DWHISK=<runner> -DWORK=<folder> -P ResumeClock.cmake
file(REMOVE_RECURSE "${WORK}")
function(run expected)
  execute_process(COMMAND "${WHISK}" --seconds 5 --no-autoplay --data-dir "${WORK}" ${ARGN}
                  OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the run failed (${rc}): ${err}")
  endif()
  file(READ "${WORK}/clock.txt" clock)
  if(NOT clock MATCHES "^${expected}")
    message(FATAL_ERROR "the clock is ${clock}, expected ${expected}")
  endif()
  set(last_err "${err}" PARENT_SCOPE)
endfunction()
run("2024-01-01T00:00:05")
run("2024-01-01T00:01:50" --away 100)
file(WRITE "${WORK}/clock.txt" "not a time")
run("2024-01-01T00:00:05")
if(NOT last_err MATCHES "cannot be read")
  message(FATAL_ERROR "an unreadable clock file was not reported: ${last_err}")
endif()
