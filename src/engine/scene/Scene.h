#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InputState.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

class Camera;

struct Time {
  float deltaTime = 0.0f;
  float time = 0.0f;  // seconds since the scene began, advanced once per frame
  float fixedDeltaTime = 0.02f;
  long frameCount = 0;
};

// What the running application offers the game: the data folder, quitting, the platform.
struct Application {
  std::string persistentDataPath;
  std::string platform = "Desktop";
  bool quitRequested = false;
  int exitCode = 0;
  // Set by a platform that copies the data folder elsewhere (the browser keeps it in memory
  // and stores it in the page's database): called after the game changed a file in it.
  std::function<void()> dataFolderWritten;
  void Quit(int code = 0) {
    quitRequested = true;
    exitCode = code;
  }
};

// The one scene: owns the object tree, the systems and the clock, and runs the frame.
//
// Frame order: fixed steps (FixedUpdate, then each system's FixedStep, 0.02 s each, from the
// accumulated frame time) -> pointer phase -> Update -> routines -> tweens -> LateUpdate ->
// deferred destruction -> end of frame.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The invisible root: top-level objects are its children.
  GameObject& Root() { return *root_; }
  // Creates an active object under parent (the root when null); it is live at once.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // An object not yet in the scene, for building trees whose components must not wake until
  // every field is set. Adopt() puts it in the scene and wakes it.
  std::unique_ptr<GameObject> CreateDetached(std::string name);
  GameObject& Adopt(std::unique_ptr<GameObject> object, GameObject* parent, bool keepLocal = true);
  // Destruction happens at the end of the frame; the object and its children are gone then.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // An active object by name anywhere in the scene (first in hierarchy order), or by path
  // from the root when the name contains '/'.
  GameObject* FindObject(std::string_view nameOrPath) const;

  void Frame(float deltaTime);
  void FlushDestroyed();

  const Time& time() const { return time_; }
  Time& mutableTime() { return time_; }
  InputState& input() { return input_; }
  const InputState& input() const { return input_; }
  Random& random() { return random_; }
  const Clock& clock() const { return *clock_; }
  void SetClock(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }
  Application& application() { return application_; }
  RoutineScheduler& routines() { return routines_; }

  // Screen size in pixels, set by the platform.
  Vec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 size) { screenSize_ = size; }
  // Screen pixels per density-independent pixel (one pixel of a 160 dpi screen), which sizes
  // gestures so that they take the same finger travel on every screen. A platform that knows
  // the screen's density sets it; otherwise a 540 x 960 portrait window counts as 160 dpi and
  // the density follows the window's size, as the game's picture does.
  float PixelsPerDp() const;
  // 0 goes back to the density that follows the window.
  void SetPixelsPerDp(float pixels) { pixelsPerDp_ = pixels; }
  // How far a press must travel before it is a drag rather than a tap. Touch systems commonly
  // take about 10 pixels at 160 dpi, so that the finger's wobble at touch-down stays a tap.
  static constexpr float kDragThresholdDp = 10.0f;
  float DragThresholdPixels() const { return kDragThresholdDp * PixelsPerDp(); }
  // The first enabled camera tagged "MainCamera".
  Camera* MainCamera() const;

  // Systems: created on first use, found by type.
  template <class T>
  T& System() {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return *t;
    systems_.push_back(std::make_unique<T>(*this));
    return static_cast<T&>(*systems_.back());
  }
  template <class T>
  T* FindSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // Counts every transform write, re-parenting and destruction request in the scene: while it
  // stays the same, nothing has moved or left.
  uint64_t TransformRevision() const { return transformRevision_; }
  uint64_t& TransformRevisionCounter() { return transformRevision_; }

  // Called by GameObject as components join and leave the live scene.
  void OnComponentAwake(Component& component);
  void ActivateTree(GameObject& object);
  void DeactivateTree(GameObject& object);

 private:
  void RunStarts();
  // Calls fn on every started, active and enabled component of the list, dropping those that
  // are gone or do not use the hook.
  template <class Fn>
  void RunHook(std::vector<Ref<Component>>& list, uint8_t hook, Fn&& fn);
  void DestroyNow(GameObject& object);
  void CallDestroy(GameObject& object);

  std::unique_ptr<GameObject> root_;
  std::vector<Ref<Component>> behaviours_;  // live, woken components in wake order
  // The components that may use each per-frame hook, in wake order.
  std::vector<Ref<Component>> fixedUpdaters_;
  std::vector<Ref<Component>> updaters_;
  std::vector<Ref<Component>> lateUpdaters_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> destroyComponentQueue_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  RoutineScheduler routines_;
  Time time_;
  float fixedAccumulator_ = 0.0f;
  InputState input_;
  Random random_;
  std::shared_ptr<Clock> clock_;
  Application application_;
  Vec2 screenSize_{1080.0f, 1920.0f};
  float pixelsPerDp_ = 0.0f;
  uint64_t transformRevision_ = 1;
};

}  // namespace engine
