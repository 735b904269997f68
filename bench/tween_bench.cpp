// The tweens' share of a frame: 40 running tweens of the kinds the game uses, advanced by
// one frame's delta time.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 40;
constexpr float kFrame = 1.0f / 60.0f;

// Endless loops, so every tween is still running however long the benchmark takes.
void StartTween(engine::Scene& scene, engine::GameObject& object, int i) {
  engine::Transform& t = object.transform();
  switch (i % 5) {
    case 0:
      engine::DoMove(t, engine::Vec3(i, 0, 5), 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
      break;
    case 1:
      engine::DoLocalRotate(t, engine::Vec3(0, 90, 0), 0.3f).SetLoops(-1, engine::LoopType::Yoyo);
      break;
    case 2:
      engine::DoScale(t, 0.3f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
      break;
    case 3:
      engine::DoPath(t, {{0, 0.5f, 4}, {4, 0.5f, 4}, {4, 0.5f, -4}, {0, 0.5f, -4}}, 2.0f)
          .SetEase(engine::Ease::Linear)
          .SetLoops(-1);
      break;
    default:
      scene.System<engine::Tweens>()
          .DoValue(0.0f, 1.0f, 2.0f, [&t](float v) { t.SetLocalScale(engine::Vec3(v)); })
          .SetTarget(object)
          .SetLoops(-1)
          .OnStepComplete([] {});
      break;
  }
}

void BM_FortyRunningTweens(benchmark::State& state) {
  engine::Scene scene;
  engine::GameObject& parent = scene.CreateObject("Lot");
  for (int i = 0; i < kTweens; ++i) StartTween(scene, scene.CreateObject("Tweened", &parent), i);
  engine::Tweens& tweens = scene.System<engine::Tweens>();
  for (auto _ : state) tweens.TweenPhase(kFrame);
  if (tweens.ActiveCount() != kTweens) state.SkipWithError("a tween stopped running");
}
BENCHMARK(BM_FortyRunningTweens);

// A burst of short tweens started and finished again and again, as the coin and star flights
// of the house page do: 20 one-second tweens started every second.
void BM_StartAndFinishTweens(benchmark::State& state) {
  engine::Scene scene;
  std::vector<engine::GameObject*> coins;
  for (int i = 0; i < 20; ++i) coins.push_back(&scene.CreateObject("Coin"));
  engine::Tweens& tweens = scene.System<engine::Tweens>();
  for (auto _ : state) {
    for (engine::GameObject* coin : coins)
      engine::DoLocalMove(coin->transform(), engine::Vec3(-30, 0, 0), 1.0f);
    for (int frame = 0; frame < 60; ++frame) tweens.TweenPhase(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_StartAndFinishTweens);

}  // namespace

BENCHMARK_MAIN();
