// One frame of a busy scene, and a headless boot to the first frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "SourcePaths.h"
#include "engine/app/Runtime.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "game/GameComponents.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// Spins its object a little every frame, as game components do.
class Spinner : public engine::Component {
 public:
  ENGINE_COMPONENT(Spinner)
  void Update() override {
    angle_ += 30.0f * scene().time().deltaTime;
    transform().SetLocalEulerAngles({0.0f, angle_, 0.0f});
  }

 private:
  float angle_ = 0.0f;
};

// Waits a frame, forever: keeps a routine alive in every frame.
class Ticker : public engine::Component {
 public:
  ENGINE_COMPONENT(Ticker)
  void Start() override { StartRoutine(Tick(), "tick"); }
  engine::Routine Tick() {
    for (;;) co_await engine::NextFrame{};
  }
};

// 300 objects: 60 with box colliders (20 moving with rigid bodies), 40 with looping tweens,
// 20 with routines, the rest with a small update.
void BuildBusyScene(engine::Scene& scene) {
  for (int i = 0; i < 300; ++i) {
    engine::GameObject& o = scene.CreateObject("o" + std::to_string(i));
    o.transform().SetPosition(
        {static_cast<float>(i % 20) * 2.0f, 0.0f, static_cast<float>(i / 20) * 2.0f});
    if (i < 60) {
      auto* box = o.AddComponent<engine::BoxCollider>();
      box->size = engine::Vec3(1.9f, 1.0f, 1.9f);
      if (i < 20) o.AddComponent<engine::Rigidbody>()->isKinematic = true;
    } else if (i < 100) {
      engine::DoLocalMove(o.transform(), o.transform().LocalPosition() + engine::Vec3(0, 1, 0),
                          1.0f)
          .SetLoops(-1, engine::LoopType::Yoyo);
    } else if (i < 120) {
      o.AddComponent<Ticker>();
    } else {
      o.AddComponent<Spinner>();
    }
  }
}

void BM_BusyFrame(benchmark::State& state) {
  engine::Scene scene;
  BuildBusyScene(scene);
  for (int i = 0; i < 10; ++i) scene.Frame(1.0f / 60.0f);
  for (auto _ : state) scene.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

// From nothing to the first frame of the real scene, headless.
void BM_HeadlessBootToFirstFrame(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  const auto dir = std::filesystem::temp_directory_path() / "unpark-bench-boot";
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::RuntimeOptions options;
    options.assetsRoot = UNPARK_SOURCE_ASSETS;
    options.dataDir = dir.string();
    options.seed = 1;
    options.registerComponents = RegisterGameComponents;
    engine::Runtime runtime(options, std::make_unique<engine::HeadlessPlatform>());
    runtime.Boot();
    runtime.Step();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HeadlessBootToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
