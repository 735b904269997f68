# What stands where the game writes its log (unpark.log in the data folder) is never written
# through, replaced or waited on: a link to the save leaves the save as it was, a FIFO lets the
# game start and end, and the log of the run before is kept beside the new one. Each run has a
# deadline, so a hang fails the test.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(data ${WORK}/data)

function(play expectation)
  execute_process(COMMAND ${GAME} --headless --frames 30 --assets ${ASSETS} --data-dir ${data}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the game ${expectation} ended with ${status}:\n${out}\n${err}")
  endif()
  set(said "${err}" PARENT_SCOPE)
endfunction()

function(expect_level level)
  execute_process(COMMAND ${SAVE_TOOL} to-json ${data}/Car.bin OUTPUT_VARIABLE json
                  RESULT_VARIABLE status TIMEOUT 20)
  if(NOT status EQUAL 0 OR NOT json MATCHES "\"level\": ${level},")
    message(FATAL_ERROR "the save is not at level ${level} any more (${status}):\n${json}")
  endif()
endfunction()

play("in a fresh folder")
file(WRITE ${WORK}/car.json "{\"level\": 5}")
execute_process(COMMAND ${SAVE_TOOL} from-json ${WORK}/car.json ${data}/Car.bin
                RESULT_VARIABLE status TIMEOUT 20)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot write the level-5 save: ${status}")
endif()

file(RENAME ${data}/unpark.log ${WORK}/first.log)
file(CREATE_LINK Car.bin ${data}/unpark.log SYMBOLIC)
play("with the log linked to the save")
expect_level(5)
if(NOT said MATCHES "unpark.log is a symbolic link")
  message(FATAL_ERROR "the game did not say why it writes no log:\n${said}")
endif()

file(REMOVE ${data}/unpark.log)
execute_process(COMMAND mkfifo ${data}/unpark.log RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "cannot make the FIFO: ${made}")
endif()
play("with a FIFO for its log")
expect_level(5)

file(REMOVE ${data}/unpark.log)
file(WRITE ${data}/unpark.log "the run before\n")
play("after a run with a log")
file(READ ${data}/unpark.log.1 kept)
file(READ ${data}/unpark.log log)
if(NOT kept STREQUAL "the run before\n" OR log STREQUAL "" OR log MATCHES "the run before")
  message(FATAL_ERROR "the previous log was not kept beside the new one:\n${kept}\n---\n${log}")
endif()
file(REMOVE_RECURSE ${WORK})
