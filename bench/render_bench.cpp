// Drawing the busiest lot at 1080 x 1920 offscreen with Mesa's software rasteriser: one frame
// (scene and drawing), drawing alone, and the way from nothing to the first drawn frame.
//
// The lot is the level image with the most cars under assets/Level, or the 12 x 16 test lot
// with 20 cars while the level images are not there. Counters: draw_calls, shapes, widget_quads,
// fps and cpu_ms_all_threads. RENDER_BENCH_SHOT=FILE also writes the drawn frame as a PNG.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "SourcePaths.h"
#include "engine/app/Runtime.h"
#include "engine/base/Log.h"
#include "engine/resources/PngDecoder.h"
#include "game/GameComponents.h"
#include "game/level/LoadScene.h"
#include "game/ui/UIManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "render/OffscreenContext.h"
#include "render/Renderer.h"
#include "render/ScreenCapture.h"

namespace {

namespace fs = std::filesystem;
constexpr glm::ivec2 kScreen{1080, 1920};

std::string AssetsRoot() {
  const char* given = std::getenv("UNPARK_ASSETS");
  return given ? given : UNPARK_SOURCE_ASSETS;
}

std::shared_ptr<engine::Texture> ReadLevel(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
  auto texture = std::make_shared<engine::Texture>();
  std::string error;
  if (!engine::PngDecoder::Decode(bytes, *texture, error)) return nullptr;
  texture->path = path.string();
  return texture;
}

// Cars take two cells in width and at least two in length, so the lit cells that are not
// fence (white) or pedestrian path (red) tell how crowded a lot is.
int CarCells(const engine::Texture& level) {
  int cells = 0;
  for (size_t i = 0; i + 3 < level.rgba.size(); i += 4) {
    const uint8_t r = level.rgba[i], g = level.rgba[i + 1], b = level.rgba[i + 2];
    const bool black = r == 0 && g == 0 && b == 0, white = r == 255 && g == 255 && b == 255;
    const bool red = r == 255 && g == 0 && b == 0;
    if (!black && !white && !red) ++cells;
  }
  return cells;
}

std::shared_ptr<engine::Texture> BusiestLevel() {
  std::shared_ptr<engine::Texture> busiest;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::path(AssetsRoot()) / "Level", ec)) {
    if (entry.path().extension() != ".png") continue;
    auto level = ReadLevel(entry.path());
    if (level && (!busiest || CarCells(*level) > CarCells(*busiest))) busiest = level;
  }
  if (!busiest)
    busiest = ReadLevel(fs::path(UNPARK_SOURCE_ASSETS) / "../tests/data/levels/lot20.png");
  return busiest;
}

// The real game booted headless on a 1080 x 1920 screen, showing the busiest lot under the
// in-level screen, with a GL context to draw it. A fresh save opens the sign-in page over the
// lot on the first day; withSignInPage keeps it there.
class BusyLot {
 public:
  explicit BusyLot(bool withSignInPage = false) {
    engine::Log::SetEchoToStderr(false);
    dataDir_ = fs::temp_directory_path() / ("unpark-render-bench-" + std::to_string(getpid()));
    context_ = render::OffscreenContext::Create(kScreen, whyNot_);
    if (!context_) return;
    engine::RuntimeOptions options;
    options.assetsRoot = AssetsRoot();
    options.dataDir = dataDir_.string();
    options.seed = 7;
    options.registerComponents = RegisterGameComponents;
    runtime_ = std::make_unique<engine::Runtime>(
        options, std::make_unique<engine::HeadlessPlatform>(engine::Vec2(kScreen)));
    if (!runtime_->Boot()) {
      whyNot_ = "the game did not boot from " + options.assetsRoot;
      return;
    }
    for (int i = 0; i < 3; ++i) runtime_->Step();  // the first level and the in-level screen
    if (LoadScene::Instance) {
      if (auto level = BusiestLevel()) {
        LoadScene::Instance->ClaenLevel();
        runtime_->Step();
        LoadScene::Instance->LoadLevel(level);
      }
    }
    for (int i = 0; i < 30; ++i) runtime_->Step();
    if (!withSignInPage && UIManager::Instance)
      while (UIManager::Instance->BackToLastPanel()) runtime_->Step();
    for (int i = 0; i < 30; ++i) runtime_->Step();
    renderer_ = std::make_unique<render::Renderer>(render::Renderer::FontPathUnder(AssetsRoot()));
  }
  ~BusyLot() {
    renderer_.reset();
    runtime_.reset();
    context_.reset();
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
  }

  bool ready() const { return renderer_ != nullptr; }
  const std::string& whyNot() const { return whyNot_; }
  void Step() { runtime_->Step(); }
  render::FrameStats Draw() {
    const render::FrameStats stats = renderer_->Render(runtime_->scene(), kScreen);
    context_->Finish();
    return stats;
  }

 private:
  fs::path dataDir_;
  std::string whyNot_;
  std::unique_ptr<render::OffscreenContext> context_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<render::Renderer> renderer_;
};

// Processor seconds of every thread of this process: the software rasteriser draws on many.
double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Report(benchmark::State& state, const render::FrameStats& stats, double processorSeconds) {
  state.counters["cpu_ms_all_threads"] =
      state.iterations() ? processorSeconds * 1000.0 / static_cast<double>(state.iterations()) : 0;
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["shapes"] = stats.meshInstances;
  state.counters["culled"] = stats.culledShapes;
  state.counters["widget_quads"] = stats.uiQuads;
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BusiestLotFrame(benchmark::State& state) {
  BusyLot lot(state.range(0) == 1);
  if (!lot.ready()) return state.SkipWithError(lot.whyNot().c_str());
  render::FrameStats stats = lot.Draw();
  if (const char* shot = std::getenv("RENDER_BENCH_SHOT")) {
    std::string error;
    if (!render::ScreenCapture::Read(kScreen).WritePng(shot, error))
      return state.SkipWithError(error.c_str());
  }
  const double before = ProcessorSeconds();
  for (auto _ : state) {
    lot.Step();
    stats = lot.Draw();
  }
  Report(state, stats, ProcessorSeconds() - before);
}
// Argument 0: the in-level screen over the lot; 1: the sign-in page over both.
BENCHMARK(BM_BusiestLotFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

void BM_BusiestLotDrawOnly(benchmark::State& state) {
  BusyLot lot;
  if (!lot.ready()) return state.SkipWithError(lot.whyNot().c_str());
  render::FrameStats stats;
  const double before = ProcessorSeconds();
  for (auto _ : state) stats = lot.Draw();
  Report(state, stats, ProcessorSeconds() - before);
}
BENCHMARK(BM_BusiestLotDrawOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// From no context to the first drawn frame of the booted game: the GL context, the shaders,
// the boot from the assets, the first level, the atlas and the glyphs of the in-level screen.
void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    BusyLot lot;
    if (!lot.ready()) return state.SkipWithError(lot.whyNot().c_str());
    lot.Draw();
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
