#include "engine/app/Runtime.h"

#include "engine/base/Log.h"
#include "engine/input/InputRouter.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"

namespace engine {

Runtime::Runtime(RuntimeOptions options, std::unique_ptr<Platform> platform)
    : options_(std::move(options)),
      platform_(std::move(platform)),
      scene_(std::make_unique<Scene>()) {}

Runtime::~Runtime() {
  if (attached_) platform_->Detach(*scene_);
  scene_.reset();
}

bool Runtime::Boot() {
  RegisterEngineComponents();
  if (options_.registerComponents) options_.registerComponents();
  scene_->random().Seed(options_.seed);
  scene_->application().persistentDataPath = options_.dataDir;
  platform_->Attach(*scene_);
  attached_ = true;
  // The pointer reaches widgets and colliders through the router from the first frame on.
  scene_->System<InputRouter>();
  Resources& resources = scene_->System<Resources>();
  resources.SetRoot(options_.assetsRoot);
  resources.SetLanguage(options_.language);
  if (!SceneLoader::Load(*scene_, resources, options_.sceneFile)) {
    Log::Error("cannot start: the scene '" + options_.sceneFile + "' under '" +
               options_.assetsRoot + "' could not be loaded");
    return false;
  }
  return true;
}

bool Runtime::Step() {
  float deltaTime = 0.0f;
  if (!platform_->BeginFrame(*scene_, deltaTime)) return false;
  if (driver_) {
    driver_(*scene_, frame_);
    if (scene_->application().quitRequested) return false;
  }
  ++frame_;
  scene_->Frame(deltaTime);
  platform_->EndFrame(*scene_);
  return !scene_->application().quitRequested;
}

int Runtime::Run(long maxFrames) {
  for (long frame = 0; maxFrames == 0 || frame < maxFrames; ++frame)
    if (!Step()) break;
  return scene_->application().exitCode;
}

}  // namespace engine
