# The engine, the solver and the game: the same libraries in the desktop and the browser
# builds. Each build adds its own renderer and platform on top.

# The crash-safe data folder: plain files and locks, nothing of the engine or the game. The
# engine's log opens its file through it, the way the saves are opened.
unpark_library(storage src/storage)
# Engine: one library per service folder, so a half-written service never blocks another.
unpark_library(engine_base     src/engine/base      DEPS glm::glm nlohmann_json::nlohmann_json
               storage)
unpark_library(engine_scene    "src/engine/scene;src/engine/routine" DEPS engine_base)
add_library(engine_routine ALIAS engine_scene)
unpark_library(engine_physics  src/engine/physics   DEPS engine_scene)
unpark_library(engine_ui       src/engine/ui        DEPS engine_scene)
unpark_library(engine_tween    src/engine/tween     DEPS engine_scene engine_ui)
unpark_library(engine_anim     src/engine/anim      DEPS engine_scene)
unpark_library(engine_audio    src/engine/audio     DEPS engine_scene)
unpark_library(engine_input    src/engine/input     DEPS engine_scene engine_physics engine_ui)
unpark_library(engine_resources src/engine/resources DEPS engine_scene)
# The services the game is written against; the runtime that boots a scene sits above them.
add_library(engine INTERFACE)
target_link_libraries(engine INTERFACE engine_scene engine_physics engine_ui engine_tween
                      engine_anim engine_audio engine_input engine_resources)
unpark_library(engine_app      src/engine/app       DEPS engine)

unpark_library(platform_headless src/platform/headless DEPS engine_app)
unpark_library(solver src/solver DEPS engine_base storage)
unpark_library(game src/game DEPS engine solver storage RECURSE)
# The command line and the runtime's start-up, shared by the desktop's main and the page (which
# passes its URL parameters as options); main.cpp only wires it up.
unpark_library(unpark_cli src/app DEPS game platform_headless EXCLUDE "/main\\.cpp$")
target_compile_definitions(unpark_cli PRIVATE UNPARK_VERSION="${PROJECT_VERSION}")
