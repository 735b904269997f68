# Draws the same levels twice from one seed and requires identical images, then checks that
# the tool proves what it drew and refuses to overwrite it unasked.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/a ${WORK}/b)
foreach(side a b)
  execute_process(COMMAND ${TOOL} generate --seed 42 --count 3 --difficulty 9 --out ${WORK}/${side}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "generate into ${side} failed with ${status}")
  endif()
endforeach()
foreach(n 1 2 3)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a/${n}.png ${WORK}/b/${n}.png
                  RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${n}.png differs between two runs with the same seed")
  endif()
endforeach()
execute_process(COMMAND ${TOOL} check ${WORK}/a OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out MATCHES "3: solvable in 9 flicks")
  message(FATAL_ERROR "check of generated levels: ${status}\n${out}")
endif()
execute_process(COMMAND ${TOOL} generate --seed 43 --count 1 --out ${WORK}/a
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(status EQUAL 0 OR NOT err MATCHES "already exists")
  message(FATAL_ERROR "generate overwrote 1.png unasked: ${status} ${err}")
endif()
file(REMOVE_RECURSE ${WORK})
