#include "support/GameHarness.h"

#include <random>

#include "SourcePaths.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "game/GameComponents.h"
#include "game/GameStatics.h"
#include "game/bridge/AndroidControl.h"
#include "game/ui/UIManager.h"

std::filesystem::path GameHarness::FreshFolder(const std::string& prefix) {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto path = base / (prefix + std::to_string(rd()) + std::to_string(rd()));
    if (std::filesystem::create_directory(path)) return path;
  }
}

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) : options_(std::move(options)) {
  engine::Log::SetEchoToStderr(false);
  dataDir_ = options_.dataDir;
  if (dataDir_.empty()) {
    dataDir_ = FreshFolder("unpark-test-");
    ownsDataDir_ = true;
  }
  // Every game starts as a new process would: nothing of an earlier test's game is left.
  GameStatics::Reset();
  if (options_.scriptedHost) {
    host_ = std::make_shared<ScriptedHost>();
    AndroidControl::Instance()->SetHost(host_);
  }
  auto platform = std::make_unique<engine::HeadlessPlatform>(options_.screen);
  platform_ = platform.get();
  platform_->clock().Set(options_.date);

  engine::RuntimeOptions runtimeOptions;
  runtimeOptions.assetsRoot = UNPARK_SOURCE_ASSETS;
  runtimeOptions.dataDir = dataDir_.string();
  runtimeOptions.seed = options_.seed;
  runtimeOptions.language = options_.language;
  runtimeOptions.registerComponents = RegisterGameComponents;
  runtime_ = std::make_unique<engine::Runtime>(runtimeOptions, std::move(platform));
  runtime_->SetDriver([this](engine::Scene& scene, long) { Drive(scene); });
  booted_ = runtime_->Boot();
}

GameHarness::~GameHarness() {
  runtime_.reset();
  GameStatics::Reset();
  if (ownsDataDir_) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

void GameHarness::Drive(engine::Scene& scene) {
  auto actions = std::move(pending_);
  pending_.clear();
  for (auto& action : actions) action(scene.input());
}

void GameHarness::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) runtime_->Step();
}

void GameHarness::RunSeconds(float seconds) {
  RunFrames(static_cast<int>(seconds / platform_->frameTime() + 0.5f));
}

bool GameHarness::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
  const int limit = static_cast<int>(maxSeconds / platform_->frameTime() + 0.5f);
  for (int i = 0; i < limit; ++i) {
    runtime_->Step();
    if (condition()) return true;
  }
  return condition();
}

void GameHarness::BackToInLevelScreen() {
  // The boot opens the in-level screen one frame after start, and its first start runs the
  // daily check a frame or two later.
  RunFrames(5);
  if (!UIManager::Instance) return;
  while (UIManager::Instance->BackToLastPanel()) {
  }
  RunFrames(1);
}

void GameHarness::Press(engine::Vec2 screen) {
  pending_.push_back([screen](engine::InputState& input) { input.Press(screen); });
}

void GameHarness::MoveTo(engine::Vec2 screen) {
  pending_.push_back([screen](engine::InputState& input) { input.MoveTo(screen); });
}

void GameHarness::Release(engine::Vec2 screen) {
  pending_.push_back([screen](engine::InputState& input) { input.Release(screen); });
}

void GameHarness::PressKey(engine::Key key) {
  pending_.push_back([key](engine::InputState& input) { input.PressKey(key); });
}

void GameHarness::Flick(engine::Vec2 from, engine::Vec2 to) {
  Press(from);
  RunFrames(1);
  MoveTo(to);
  RunFrames(1);
  Release(to);
  RunFrames(1);
}

engine::Vec2 GameHarness::ScreenPointOf(const engine::Vec3& world) {
  engine::Camera* camera = scene().MainCamera();
  if (!camera) return scene().ScreenSize() * 0.5f;
  const engine::Vec3 p = camera->WorldToScreenPoint(world);
  return {p.x, p.y};
}
