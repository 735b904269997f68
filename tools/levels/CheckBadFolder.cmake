# A folder with a good level 1, no level 2, a broken level 3, a FIFO, a folder, a link to a
# device and a 3 GB hole of a file all named like levels, the crowded lot, and a stray file:
# check must name each fault without reading more than it should or waiting on the FIFO, still
# prove level 1, and fail. Each run has a deadline, so a hang fails the test.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
configure_file(${LEVEL} ${WORK}/1.png COPYONLY)
file(WRITE ${WORK}/3.png "not a picture")
file(WRITE ${WORK}/notes.txt "a stray file")
execute_process(COMMAND mkfifo ${WORK}/4.png RESULT_VARIABLE made)
file(MAKE_DIRECTORY ${WORK}/5.png)
file(CREATE_LINK /dev/zero ${WORK}/6.png SYMBOLIC)
execute_process(COMMAND truncate -s 3G ${WORK}/7.png RESULT_VARIABLE truncated)
execute_process(COMMAND ${TOOL} crowd ${WORK}/8.png RESULT_VARIABLE crowded)
if(NOT made EQUAL 0 OR NOT truncated EQUAL 0 OR NOT crowded EQUAL 0)
  message(FATAL_ERROR "cannot make the fixture: mkfifo ${made}, truncate ${truncated}, "
                      "crowd ${crowded}")
endif()
execute_process(COMMAND ${TOOL} check ${WORK} OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE status TIMEOUT 120)
if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$")
  message(FATAL_ERROR "check passed a folder with broken levels, or hung (${status}):\n${out}")
endif()
foreach(expected "1: solvable in 1 flicks, 1 cars, 6 x 8" "2: UNSOLVABLE: .*2.png is missing"
                 "3: INVALID: .*3.png: not a PNG" "4: INVALID: .*4.png: a FIFO, not a regular"
                 "5: INVALID: .*5.png: a folder, not a regular"
                 "6: INVALID: .*6.png: a device, not a regular"
                 "7: INVALID: .*7.png: 3221225472 bytes, larger than"
                 "8: UNPROVED: gave up after [0-9]+ states")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "check output lacks \"${expected}\":\n${out}")
  endif()
endforeach()
if(NOT err MATCHES "ignoring .*notes.txt")
  message(FATAL_ERROR "check did not mention the stray file:\n${err}")
endif()
execute_process(COMMAND ${TOOL} curve ${WORK} OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE status)
if(status EQUAL 0 OR NOT out MATCHES "\\| 3 \\| INVALID \\|" OR NOT err MATCHES "3: INVALID")
  message(FATAL_ERROR "curve over a broken level: ${status}\n${out}\n${err}")
endif()
foreach(level 4 7)
  execute_process(COMMAND ${TOOL} show ${WORK}/${level}.png ERROR_VARIABLE err
                  RESULT_VARIABLE status TIMEOUT 20)
  if(NOT status EQUAL 1 OR NOT err MATCHES "${level}.png: ")
    message(FATAL_ERROR "show of a level that is no picture: ${status} ${err}")
  endif()
endforeach()
# The crowded lot is beyond the search's memory: that proves nothing either way.
execute_process(COMMAND ${TOOL} show ${WORK}/8.png OUTPUT_VARIABLE out RESULT_VARIABLE status
                TIMEOUT 120)
if(NOT status EQUAL 1 OR NOT out MATCHES "\nUNPROVED: gave up after [0-9]+ states" OR
   out MATCHES "UNSOLVABLE")
  message(FATAL_ERROR "show of the crowded lot: ${status}\n${out}")
endif()
execute_process(COMMAND ${TOOL} check ${WORK}/nowhere ERROR_VARIABLE err RESULT_VARIABLE status)
if(status EQUAL 0 OR NOT err MATCHES "nowhere: not a folder")
  message(FATAL_ERROR "check of a missing folder: ${status} ${err}")
endif()
file(REMOVE_RECURSE ${WORK})
