// Building a level: the scan of the image, the five builders and every template they
// instantiate, in the real scene booted headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "SourcePaths.h"
#include "engine/app/Runtime.h"
#include "engine/base/Log.h"
#include "engine/resources/PngDecoder.h"
#include "engine/scene/Scene.h"
#include "game/GameComponents.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// The 12 x 16 test lot of 20 cars, with a fence and the pedestrian's walk.
std::shared_ptr<engine::Texture> ReadLot() {
  const auto file = std::filesystem::path(UNPARK_SOURCE_ASSETS).parent_path() / "tests" / "data" /
                    "levels" / "lot20.png";
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  auto image = std::make_shared<engine::Texture>();
  std::string error;
  if (!engine::PngDecoder::Decode(bytes, *image, error)) return nullptr;
  return image;
}

void BM_LoadLevel(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  const auto dir = std::filesystem::temp_directory_path() / "unpark-bench-level";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::RuntimeOptions options;
  options.assetsRoot = UNPARK_SOURCE_ASSETS;
  options.dataDir = dir.string();
  options.seed = 1;
  options.registerComponents = RegisterGameComponents;
  engine::Runtime runtime(options, std::make_unique<engine::HeadlessPlatform>());
  auto image = ReadLot();
  if (!runtime.Boot() || !image) {
    state.SkipWithError("the game or the test lot cannot be loaded");
    return;
  }
  for (int i = 0; i < 3; ++i) runtime.Step();
  LoadScene* lot = LoadScene::Instance;
  if (!lot || !GameManager::Instance) {
    state.SkipWithError("no LoadScene or GameManager in the scene");
    return;
  }
  GameManager::Instance->data.NowHouse(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    lot->ClaenLevel();
    runtime.scene().FlushDestroyed();
    state.ResumeTiming();
    lot->LoadLevel(image);
  }
  state.counters["cars"] = static_cast<double>(lot->cars.size());
  std::filesystem::remove_all(dir);
}
// The city theme, and the beach, whose scenery has the most pieces.
BENCHMARK(BM_LoadLevel)
    ->ArgName("theme")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
