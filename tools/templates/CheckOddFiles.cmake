# The check reads each file it compares only as far as the generator's own bytes go: a FIFO in
# a template's place is reported, never waited on, and a file grown larger is reported without
# being read whole. The run has a deadline, so a hang fails the test.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${TOOL} --out ${WORK} RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot write the templates: ${status}")
endif()
file(REMOVE ${WORK}/Car/3/5x2.json)
execute_process(COMMAND mkfifo ${WORK}/Car/3/5x2.json RESULT_VARIABLE made)
execute_process(COMMAND truncate -s 3G ${WORK}/Car/3/4x2.json RESULT_VARIABLE grown)
if(NOT made EQUAL 0 OR NOT grown EQUAL 0)
  message(FATAL_ERROR "cannot make the fixture: mkfifo ${made}, truncate ${grown}")
endif()
execute_process(COMMAND ${TOOL} --out ${WORK} --check ERROR_VARIABLE err RESULT_VARIABLE status
                TIMEOUT 60)
if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$" OR
   NOT err MATCHES "5x2.json: a FIFO, not a regular file" OR
   NOT err MATCHES "4x2.json: 3221225472 bytes, larger than the generated file can be")
  message(FATAL_ERROR "check over odd files (${status}):\n${err}")
endif()
file(REMOVE_RECURSE ${WORK})
