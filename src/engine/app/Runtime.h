#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Platform.h"
#include "engine/scene/Scene.h"

namespace engine {

struct RuntimeOptions {
  std::string assetsRoot;
  std::string dataDir;
  uint64_t seed = 0;
  std::string sceneFile = "Main";
  // The screens' language, a table under assets/Lang; "" is the default language.
  std::string language;
  // Registers the game's component types before the scene file is read.
  std::function<void()> registerComponents;
};

// Owns the scene and drives it with a platform: boot, the frame loop, shutdown.
class Runtime {
 public:
  // Acts on the scene before each frame, after the platform's own input: the autoplay bot, the
  // monkey. It may press, drag and release the pointer, or quit.
  using Driver = std::function<void(Scene& scene, long frame)>;

  Runtime(RuntimeOptions options, std::unique_ptr<Platform> platform);
  ~Runtime();

  // Registers the engine's components, points resources at the assets and loads the scene
  // file. False (with a logged reason) if the scene file could not be loaded.
  bool Boot();
  // Runs frames until the platform or the game quits, or maxFrames have run (0: no limit).
  // Returns the game's exit code.
  int Run(long maxFrames = 0);
  // One frame: platform input, the scene's frame, presentation. False when the run ends.
  bool Step();
  void SetDriver(Driver driver) { driver_ = std::move(driver); }

  Scene& scene() { return *scene_; }
  Platform& platform() { return *platform_; }

 private:
  RuntimeOptions options_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Scene> scene_;
  Driver driver_;
  long frame_ = 0;
  bool attached_ = false;
};

// Registers every component type the engine provides.
void RegisterEngineComponents();

}  // namespace engine
