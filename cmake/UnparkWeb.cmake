# The browser build: the same engine, game, solver and GLES 3 renderer compiled to WebAssembly
# with emscripten, drawn with WebGL 2. Configured through `emcmake cmake` (see `make web`); the
# desktop window, GoogleTest and Google Benchmark are not looked for here.

# -O2: -Os and -Oz save little and run the game several times slower. The choices below are
# measured by bench/web/builds.js (the busiest level's logic beside the native run): -O3 and
# SIMD gave nothing clear for 16 kB more before the first frame; link-time optimisation gives
# the step about 6 % for 2 kB, and costs each wasm link (the site's and the test suites') a
# code generation of its own.
set(UNPARK_WEB_OPTIMIZE "-O2" CACHE STRING "The browser build's optimisation level")
option(UNPARK_WEB_SIMD "Let the compiler use WebAssembly SIMD (-msimd128)" OFF)
option(UNPARK_WEB_LTO "Optimise across the libraries at link time (-flto)" ON)
set(CMAKE_CXX_FLAGS_RELEASE "${UNPARK_WEB_OPTIMIZE} -DNDEBUG")
if(UNPARK_WEB_SIMD)
  add_compile_options(-msimd128)
endif()
if(UNPARK_WEB_LTO)
  add_compile_options(-flto)
  add_link_options(-flto)
endif()

# The resource loader and the house configuration catch parse errors; without exceptions a bad
# JSON value would abort the page instead of being logged.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# The toolchain's library keeps its coroutines under std::experimental (see compat/Std.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Only the header-only libraries the code names: adding /usr/include itself would bring the
# host's C library headers in front of the toolchain's own.
set(UNPARK_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${UNPARK_WEB_INCLUDE})
foreach(dir glm nlohmann stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/setup")
  endif()
  if(NOT EXISTS ${UNPARK_WEB_INCLUDE}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${UNPARK_WEB_INCLUDE}/${dir} SYMBOLIC)
  endif()
endforeach()
add_library(unpark_web_headers INTERFACE)
target_include_directories(unpark_web_headers SYSTEM INTERFACE ${UNPARK_WEB_INCLUDE})
add_library(glm::glm ALIAS unpark_web_headers)
add_library(nlohmann_json::nlohmann_json ALIAS unpark_web_headers)

# The page names its resources' folder itself (/assets, filled from the packs it fetches); the
# built-in default is the source tree's, as on the desktop, where the wasm test suites read
# the assets and their data through node.
add_compile_definitions(UNPARK_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets")

include(cmake/UnparkLibraries.cmake)

include(cmake/UnparkGameLibraries.cmake)

# The browser gives WebGL 2 through the canvas; the offscreen EGL context of the desktop's
# tests has no place here.
unpark_library(render src/render DEPS engine EXCLUDE "/OffscreenContext\\.cpp$")

unpark_library(platform_web src/platform/web DEPS engine_app render)
# The site: the page, the game's code and its resources in packs the page fetches (the first
# before the game starts, the rest behind it), the manifest, the icons and the service worker
# that keeps it all for offline play. The game is linked beside it; the site's copies of its
# files are named by their content.
set(UNPARK_SITE ${CMAKE_BINARY_DIR}/site)
set(UNPARK_GAME ${CMAKE_BINARY_DIR}/game)
file(GLOB web_main_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/*.cpp)
add_executable(unpark ${web_main_sources})
target_link_libraries(unpark PRIVATE unpark_cli platform_web)
find_program(UNPARK_NODE node REQUIRED)
# The resources as the page downloads them: PNGs recompressed losslessly.
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set(UNPARK_STAGED_ASSETS ${CMAKE_BINARY_DIR}/staged-assets)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/staged-assets.stamp
  COMMAND ${UNPARK_NODE} ${CMAKE_SOURCE_DIR}/web/tools/stage-assets.js ${CMAKE_SOURCE_DIR}/assets
          ${UNPARK_STAGED_ASSETS} ${CMAKE_BINARY_DIR}/staged-assets.stamp
  DEPENDS ${asset_files} ${CMAKE_SOURCE_DIR}/web/tools/stage-assets.js
  COMMENT "Staging the resources for the site")
add_custom_target(staged_assets DEPENDS ${CMAKE_BINARY_DIR}/staged-assets.stamp)
add_dependencies(unpark staged_assets)
set_target_properties(unpark PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${UNPARK_GAME} SUFFIX ".js")
target_link_options(unpark PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,UTF8ToString,stringToUTF8,lengthBytesUTF8,ccall]"
  "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free]")

file(GLOB_RECURSE page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
add_custom_command(OUTPUT ${UNPARK_SITE}/sw.js
  COMMAND ${UNPARK_NODE} ${CMAKE_SOURCE_DIR}/web/tools/build-site.js ${CMAKE_SOURCE_DIR}/web
          ${UNPARK_GAME} ${UNPARK_STAGED_ASSETS} ${UNPARK_SITE}
  DEPENDS unpark ${page_files} ${CMAKE_BINARY_DIR}/staged-assets.stamp
  COMMENT "Writing the site's page, icons, manifest and service worker")
add_custom_target(site ALL DEPENDS ${UNPARK_SITE}/sw.js)

# The headless GoogleTest suites, built for WebAssembly and run under node.
include(cmake/UnparkWebTests.cmake OPTIONAL)
