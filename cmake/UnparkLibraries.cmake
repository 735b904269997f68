# Helpers that keep the build files short: a library is a folder of sources, a test
# executable is a folder of tests. New files are picked up on the next build.

# EXCLUDE drops the sources whose path matches a regular expression (before they are batched).
function(unpark_library name dirs)
  cmake_parse_arguments(ARG "RECURSE" "EXCLUDE" "DEPS" ${ARGN})
  set(sources "")
  foreach(dir ${dirs})
    if(ARG_RECURSE)
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    else()
      file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    endif()
    list(APPEND sources ${found})
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(sources)
    # stb's single-file libraries compile on their own (see unpark_unity). Their bit readers
    # rely on integers wrapping (a 31-bit code length shifts into the sign), which -fwrapv makes
    # defined, so the sanitizer build does not stop on a damaged file there.
    set(stb_units ${sources})
    list(FILTER stb_units INCLUDE REGEX "/Stb[A-Za-z]*\\.cpp$")
    if(stb_units)
      set_source_files_properties(${stb_units} PROPERTIES COMPILE_OPTIONS
                                                          "-fwrapv;-fno-sanitize=shift")
    endif()
    unpark_unity(${name} units ${sources})
    add_library(${name} STATIC ${units})
    unpark_unity_target(${name})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Every folder under tests/ that holds .cpp files becomes one GoogleTest executable named
# <prefix><folder path with _>; tests/support holds shared fixtures and is linked into all. Both
# builds go through these three, each linking and registering the executables its own way.

# The shared fixtures of tests/support as library name, on GoogleTest target gtest.
function(unpark_test_support name gtest)
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  if(support)
    unpark_unity(${name} units ${support})
    add_library(${name} STATIC ${ARGN} ${units})
    unpark_unity_target(${name})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} ${scope} game platform_headless ${gtest})
endfunction()

# Sets out_var to the test folders, relative to tests/ (support is not one); EXCLUDE drops the
# folders that match a regular expression.
function(unpark_test_folders out_var)
  cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
  set(folders "")
  foreach(f ${all})
    get_filename_component(d ${f} DIRECTORY)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${d})
    if(rel STREQUAL "support" OR (ARG_EXCLUDE AND rel MATCHES "${ARG_EXCLUDE}"))
      continue()
    endif()
    list(APPEND folders ${rel})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${out_var} ${folders} PARENT_SCOPE)
endfunction()

# The executable of one test folder, its sources batched; SKIP leaves sources out by path.
# Further words (EXCLUDE_FROM_ALL) go to add_executable.
function(unpark_test_executable name rel)
  cmake_parse_arguments(ARG "" "" "SKIP" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${rel}/*.cpp)
  if(ARG_SKIP)
    list(REMOVE_ITEM srcs ${ARG_SKIP})
  endif()
  unpark_unity(${name} units ${srcs})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS} ${units})
  unpark_unity_target(${name})
endfunction()

# The desktop's test executables, each registered with ctest test by test.
function(unpark_tests)
  unpark_test_support(test_support "GTest::gtest;GTest::gmock")
  unpark_test_folders(folders)
  foreach(rel ${folders})
    string(REPLACE "/" "_" tname "test_${rel}")
    unpark_test_executable(${tname} ${rel})
    # Engine and solver tests link only the library they test, so each can be built and run
    # while the rest of the tree is being worked on.
    string(REGEX MATCH "^engine/([a-z]+)" engine_dir "${rel}")
    if(engine_dir AND TARGET engine_${CMAKE_MATCH_1})
      target_include_directories(${tname} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
      target_link_libraries(${tname} PRIVATE engine_${CMAKE_MATCH_1} GTest::gtest GTest::gmock GTest::gtest_main)
    elseif(rel STREQUAL "app")
      target_link_libraries(${tname} PRIVATE unpark_cli GTest::gtest GTest::gtest_main)
    elseif(rel MATCHES "^solver")
      target_include_directories(${tname} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
      target_link_libraries(${tname} PRIVATE solver GTest::gtest GTest::gtest_main)
    else()
      target_link_libraries(${tname} PRIVATE test_support GTest::gtest_main)
    endif()
    gtest_discover_tests(${tname} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "UNPARK_ASSETS=${CMAKE_SOURCE_DIR}/assets")
  endforeach()
endfunction()

# Every .cpp under bench/ is one Google Benchmark executable named bench_<file>.
function(unpark_benchmarks root)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*.cpp)
  foreach(f ${all})
    get_filename_component(stem ${f} NAME_WE)
    add_executable(bench_${stem} ${f})
    target_include_directories(bench_${stem} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(bench_${stem} PRIVATE game platform_headless benchmark::benchmark)
  endforeach()
endfunction()


# Unity builds: a target's sources are compiled in batches, one unit including several
# sources, so the headers they share (the standard library, glm, GoogleTest, the scene) are
# parsed and their templates compiled once per batch instead of once per source; that is most of
# what building this tree costs. Each batch names its sources relative to the tree's root, so
# it reads the same in every clone and the compiler cache serves one clone from another (CMake's
# own UNITY_BUILD writes absolute paths). Off builds every source on its own, which is how to
# check that a source includes what it uses.
option(UNPARK_UNITY "Compile each target's sources in batches" ON)
set(UNPARK_UNITY_BATCH 8 CACHE STRING "Sources in one batch of a unity build")

# Sources of one folder share a unit, so the helpers of their unnamed namespaces must have
# distinct names (or one home in a header), and no source leaves a using-declaration or a
# macro behind that changes what a later one means.

# Sets out_var to what target compiles for the given sources: batches of up to
# UNPARK_UNITY_BATCH sources of one folder each, and the sources that are alone in theirs.
function(unpark_unity target out_var)
  set(sources ${ARGN})
  if(NOT UNPARK_UNITY)
    set(${out_var} ${sources} PARENT_SCOPE)
    return()
  endif()
  list(SORT sources)
  set(units "")
  set(folders "")
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    # stb's single-file libraries leave short macros defined (L, C, R): their units never share
    # a batch with other sources.
    if(relative MATCHES "/Stb[A-Za-z]*\\.cpp$")
      list(APPEND units ${source})
      continue()
    endif()
    get_filename_component(folder ${relative} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT key IN_LIST folders)
      list(APPEND folders ${key})
      set(in_${key} "")
    endif()
    list(APPEND in_${key} ${relative})
  endforeach()
  set(index 0)
  foreach(key ${folders})
    # As even as the batch size allows, so that no batch is left with a single source.
    list(LENGTH in_${key} count)
    math(EXPR batch_count "(${count} + ${UNPARK_UNITY_BATCH} - 1) / ${UNPARK_UNITY_BATCH}")
    set(content "")
    set(seen 0)
    set(first "")
    set(batch_index 0)
    foreach(relative ${in_${key}})
      string(APPEND content "#include \"${relative}\"\n")
      math(EXPR seen "${seen} + 1")
      if(NOT first)
        set(first ${relative})
      endif()
      math(EXPR batch_end "((${batch_index} + 1) * ${count} + ${batch_count} - 1) / ${batch_count}")
      if(seen EQUAL batch_end)
        if(first STREQUAL relative)
          list(APPEND units ${CMAKE_SOURCE_DIR}/${relative})
        else()
          set(batch ${CMAKE_BINARY_DIR}/unity/${target}_${index}.cpp)
          file(CONFIGURE OUTPUT ${batch}
               CONTENT "// One unit of ${target}, generated by CMake.\n${content}" @ONLY)
          list(APPEND units ${batch})
          math(EXPR index "${index} + 1")
        endif()
        set(content "")
        set(first "")
        math(EXPR batch_index "${batch_index} + 1")
      endif()
    endforeach()
  endforeach()
  set(${out_var} ${units} PARENT_SCOPE)
endfunction()

# What a target compiled from batches needs: the tree's root on the include path, for the
# batches' includes, and no warning about types of an unnamed namespace in "included files" (the
# warning is meant for headers; in a batch every source is an included file).
function(unpark_unity_target target)
  if(UNPARK_UNITY)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()
