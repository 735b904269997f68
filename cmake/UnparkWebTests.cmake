# The headless GoogleTest suites built for WebAssembly and run under node, so that the engine,
# the game and the solver are checked on the toolchain and the libraries the page is built
# from. One executable per test folder, as natively. Not here: the renderer's tests (they draw
# through an EGL context) and tests/web (the browser tests, in JavaScript).
#
# Built only on request (`ninja wasm_tests`, run by `make wasm-test`), so `make web` stays the
# site alone. Each suite is one ctest test labelled "wasm": node starts once per executable.

enable_testing()

set(UNPARK_GTEST_SOURCE /usr/src/googletest)
if(NOT EXISTS ${UNPARK_GTEST_SOURCE}/googletest/src/gtest-all.cc)
  message(FATAL_ERROR "${UNPARK_GTEST_SOURCE} is missing: run scripts/setup (googletest)")
endif()

# GoogleTest and GoogleMock from Debian's sources, compiled with the toolchain.
add_library(wasm_gtest STATIC EXCLUDE_FROM_ALL
            ${UNPARK_GTEST_SOURCE}/googletest/src/gtest-all.cc
            ${UNPARK_GTEST_SOURCE}/googlemock/src/gmock-all.cc)
target_include_directories(wasm_gtest SYSTEM
  PUBLIC ${UNPARK_GTEST_SOURCE}/googletest/include ${UNPARK_GTEST_SOURCE}/googlemock/include
  PRIVATE ${UNPARK_GTEST_SOURCE}/googletest ${UNPARK_GTEST_SOURCE}/googlemock)
add_library(wasm_gtest_main STATIC EXCLUDE_FROM_ALL
            ${UNPARK_GTEST_SOURCE}/googletest/src/gtest_main.cc)
target_link_libraries(wasm_gtest_main PUBLIC wasm_gtest)

unpark_test_support(wasm_test_support wasm_gtest EXCLUDE_FROM_ALL)

# What the suites cannot do in WebAssembly, by test name. Nothing else is left out.
#   game/core: the save tool's tests and the Mono cross-checks run other programs (popen); the
#     hostile-save tests that run the game or the tool in a child (fork); the crash test, which
#     kills a child mid-save (fork, prctl), is not even built;
#   engine/resources: the PNG bomb test measures a load in a child (fork);
#   engine/audio: one test mixes on a second thread, and the page's build has no threads (its
#     mixer runs on the main thread, in the WebAudio callback).
set(wasm_skip_game_core
    "SaveTool.*:*MonoCrossCheck*:MonoRecords.*:SaveHostile.AFifoInPlaceOfAFileIsKeptAsideAndNeverWaitedOn:SaveHostile.ASecondWriterIsTurnedAwayWithAClearMessage:SaveHostile.AKillAtAnyRenameOfASaveLeavesBothOldOrBothNew:SaveHostile.ADamagedCarBinOnAFullDiskLeavesTheHousesWhereTheyAre:SaveHostile.AFileThatMayNotBeReadIsNeitherKeptAsideNorReplaced:SaveHostile.ASmallSaveCannotAskForGigabytes:SaveHostile.TheToolReadsOnlyARegularJsonFileOfASaneSize")
set(wasm_skip_engine_resources "PngBomb.ALevelImageDeclaring8192SquareIsRefusedFromItsHeader")
#   engine/base: three log tests capture the process's stderr by redirecting descriptor 2
#     (GoogleTest's CaptureStderr), which does not reach what node prints; the hostile log file
#     test opens the log in a child (fork).
set(wasm_skip_engine_base "LogTest.TerminalShowsWarningsAndErrorsUnlessVerbose:LogTest.AnUnwritableFileIsRefusedAndLoggingGoesOn:LogFileTest.TheGamesLogLeavesALinkedSaveAlone:LogFileTest.WhatStandsAtTheLogsNameIsNeverWrittenThroughNorWaitedOn")
set(wasm_skip_engine_audio "AudioMixerTest.MixesOnAnotherThreadWhileVoicesChange")
#   game/meta: the daylight-saving test names a time zone through TZ, which the WebAssembly C
#     library does not read (its local time is the JavaScript engine's own zone).
set(wasm_skip_game_meta "IncomeCoolDownTest.AnHourPutBackAtTheEndOfDaylightSavingIsAnHourThatPassed")
#   game/play: the year-later sign-in test dates the save file back a year, and a file time
#     set there does not stick in the WebAssembly C library's file system (checked by the test).
set(wasm_skip_game_play "HomeScenario.TheSameDateAYearLaterIsANewDay")
set(wasm_unbuilt_sources ${CMAKE_SOURCE_DIR}/tests/game/core/SaveCrashTest.cpp)

# Node gets the real file system (the assets and the test data where they lie, temporary
# folders under /tmp), the environment the tests read (UNPARK_ASSETS), and the exit status.
# The suites link at -O1: the objects are the site's -O2 ones, and the post-link optimiser that
# -O2 runs costs about 18 s per suite (1 s at -O1) while the suites run no slower.
set(wasm_test_link_options
  -O1 -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB --pre-js ${CMAKE_SOURCE_DIR}/cmake/WasmTestEnvironment.js)
# Node 20 refuses the flag emscripten's own emulator setting passes; this one runs the output.
set(wasm_test_emulator ${UNPARK_NODE} --no-experimental-fetch)

unpark_test_folders(wasm_test_dirs EXCLUDE "^(render|web)(/|$)")

add_custom_target(wasm_tests)
foreach(rel ${wasm_test_dirs})
  string(REPLACE "/" "_" id "${rel}")
  set(name wasm_test_${id})
  unpark_test_executable(${name} ${rel} EXCLUDE_FROM_ALL SKIP ${wasm_unbuilt_sources})
  target_link_libraries(${name} PRIVATE wasm_test_support wasm_gtest_main)
  if(rel STREQUAL "app")
    target_link_libraries(${name} PRIVATE unpark_cli)
  endif()
  target_link_options(${name} PRIVATE ${wasm_test_link_options})
  set_target_properties(${name} PROPERTIES SUFFIX ".js" CROSSCOMPILING_EMULATOR
                                           "${wasm_test_emulator}")
  add_dependencies(wasm_tests ${name})
  set(filter "")
  if(DEFINED wasm_skip_${id})
    set(filter "--gtest_filter=-${wasm_skip_${id}}")
  endif()
  add_test(NAME ${name} COMMAND ${name} ${filter} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES LABELS wasm
                       ENVIRONMENT "UNPARK_ASSETS=${CMAKE_SOURCE_DIR}/assets")
endforeach()
