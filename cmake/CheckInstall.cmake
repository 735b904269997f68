# ctest -P script: `cmake --install` into an empty prefix, then the installed game, started
# from a folder unrelated to the build, must find its assets, win three levels and keep the
# terminal to warnings and errors while its log file holds the rest.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
set(elsewhere ${WORK_DIR}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code}): ${err}")
endif()
foreach(installed bin/unpark bin/unpark-levels bin/unpark-save share/unpark/Main.json
        share/unpark/Level/1.png share/applications/unpark.desktop
        share/icons/hicolor/256x256/apps/unpark.png share/icons/hicolor/48x48/apps/unpark.png)
  if(NOT EXISTS ${prefix}/${installed})
    message(FATAL_ERROR "the install holds no ${installed}")
  endif()
endforeach()

execute_process(COMMAND ${prefix}/bin/unpark --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "^unpark [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "unexpected --version output: '${version}'")
endif()

# The environment must not point the game at the source tree's assets.
set(ENV{UNPARK_ASSETS} "")
execute_process(COMMAND ${prefix}/bin/unpark --headless --autoplay 3 --seed 1
                        --data-dir ${WORK_DIR}/data
                WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE code OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the installed game did not win 3 levels (${code}):\n${out}\n${err}")
endif()
string(REGEX MATCHALL ": won in " wins "${out}")
list(LENGTH wins won)
if(NOT won EQUAL 3)
  message(FATAL_ERROR "expected three won levels, got:\n${out}")
endif()
if(err MATCHES ">>Enter")
  message(FATAL_ERROR "a plain run printed the panels' life cycle:\n${err}")
endif()
file(READ ${WORK_DIR}/data/unpark.log log)
if(NOT log MATCHES "HomePage>>Enter")
  message(FATAL_ERROR "the log file lacks the panels' life cycle:\n${log}")
endif()

# The installed level check proves the installed levels: with one taken away it names it.
execute_process(COMMAND ${prefix}/bin/unpark-levels check WORKING_DIRECTORY ${elsewhere}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_QUIET)
if(NOT code EQUAL 0 OR NOT out MATCHES "105: solvable")
  message(FATAL_ERROR "the installed unpark-levels check failed (${code}):\n${out}")
endif()
file(REMOVE ${prefix}/share/unpark/Level/50.png)
execute_process(COMMAND ${prefix}/bin/unpark-levels check WORKING_DIRECTORY ${elsewhere}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_QUIET)
set(missing "50: UNSOLVABLE: ${prefix}/share/unpark/Level/50.png is missing")
if(code EQUAL 0 OR NOT out MATCHES "${missing}")
  message(FATAL_ERROR "the installed check did not look at the installed levels:\n${out}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
