#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "game/bridge/ScriptedHost.h"
#include "platform/headless/HeadlessPlatform.h"

// Boots the real game headless from assets/, in a fresh data folder, and drives it through
// the same pointer path a player uses. One frame is 1/60 s.
class GameHarness {
 public:
  struct Options {
    std::filesystem::path dataDir;  // empty: a fresh temporary folder, removed afterwards
    uint64_t seed = 1;
    bool scriptedHost = false;  // false: no host, as on the desktop
    engine::LocalDateTime date{2026, 12, 12, 10, 30, 0};
    engine::Vec2 screen{540.0f, 960.0f};
    std::string language;  // the screens' language; empty: the default, Chinese

    // The defaults with a scripted host that records every call.
    static Options WithScriptedHost() {
      Options options;
      options.scriptedHost = true;
      return options;
    }
  };

  GameHarness();
  explicit GameHarness(Options options);
  // A new empty folder under the system's temporary folder, its name starting with prefix.
  static std::filesystem::path FreshFolder(const std::string& prefix);
  ~GameHarness();

  engine::Scene& scene() { return runtime_->scene(); }
  engine::Runtime& runtime() { return *runtime_; }
  engine::HeadlessPlatform& platform() { return *platform_; }
  ScriptedHost* host() { return host_.get(); }
  engine::LogCapture& log() { return log_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  bool booted() const { return booted_; }

  void RunFrames(int frames);
  void RunSeconds(float seconds);
  // Runs until the condition holds (checked after every frame); false on timeout.
  bool RunUntil(const std::function<bool()>& condition, float maxSeconds);

  // The first start of a day opens the sign-in page over the in-level screen; tests about the
  // lot go back until the in-level screen is alone on the stack.
  void BackToInLevelScreen();

  // Pointer actions, each taking effect at the start of the next frame.
  void Press(engine::Vec2 screen);
  void MoveTo(engine::Vec2 screen);
  void Release(engine::Vec2 screen);
  void PressKey(engine::Key key);
  // Press, move and release over three frames, as a quick flick.
  void Flick(engine::Vec2 from, engine::Vec2 to);
  // Where a world point shows on screen through the main camera.
  engine::Vec2 ScreenPointOf(const engine::Vec3& world);

 private:
  void Drive(engine::Scene& scene);

  Options options_;
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  engine::LogCapture log_;
  std::shared_ptr<ScriptedHost> host_;
  engine::HeadlessPlatform* platform_ = nullptr;
  std::unique_ptr<engine::Runtime> runtime_;
  std::vector<std::function<void(engine::InputState&)>> pending_;
  bool booted_ = false;
};
