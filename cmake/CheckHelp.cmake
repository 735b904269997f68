# ctest -P script: PROGRAM --help must print its usage on stdout and exit 0.
execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE code OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help exited with ${code}\n${out}${err}")
endif()
if(NOT out MATCHES "usage: ")
  message(FATAL_ERROR "${PROGRAM} --help printed no usage on stdout:\n${out}\n(stderr: ${err})")
endif()
