// One frame of the real game while a full lot is in motion: every car of a 12 x 16 lot of 20
// cars sliding (and backing off where it meets a neighbour), and five more cars driving the
// road. Target: at most 50 µs per frame.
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
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/GameComponents.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/Road.h"
#include "game/play/RoadManager.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// In a packed lot a sliding car meets a neighbour within a few frames and rests soon after;
// setting every car going again each tenth of a second keeps the whole lot in motion in every
// measured frame (the counters report what was still moving at the end of each round).
constexpr int kFramesPerRound = 6;
const int kDrivingFrom[] = {0, 1, 2, 3, 4};

std::shared_ptr<engine::Texture> ReadLot(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  auto texture = std::make_shared<engine::Texture>();
  std::string error;
  if (bytes.empty() || !engine::PngDecoder::Decode(bytes, *texture, error)) return nullptr;
  texture->path = file.string();
  return texture;
}

// The booted game with the big lot built and the extra road cars placed.
class MovingLot {
 public:
  explicit MovingLot(const std::filesystem::path& dataDir) {
    engine::Log::SetEchoToStderr(false);
    engine::RuntimeOptions options;
    options.assetsRoot = UNPARK_SOURCE_ASSETS;
    options.dataDir = dataDir.string();
    options.seed = 1;
    options.registerComponents = RegisterGameComponents;
    runtime_ =
        std::make_unique<engine::Runtime>(options, std::make_unique<engine::HeadlessPlatform>());
    ok_ = runtime_->Boot();
    for (int i = 0; i < 5; ++i) runtime_->Step();
    auto lot = ReadLot(std::filesystem::path(UNPARK_SOURCE_ASSETS) / ".." / "tests" / "data" /
                       "levels" / "lot20.png");
    ok_ = ok_ && lot && LoadScene::Instance && RoadManager::Instance;
    if (!ok_) return;
    LoadScene::Instance->ClaenLevel();
    LoadScene::Instance->LoadLevel(lot);
    scene().Frame(kFrame);
    for (const auto& ref : LoadScene::Instance->cars)
      if (Car* car = ref.get()) sliders_.push_back({car, car->transform().Position()});
    PlaceRoadCars();
    ok_ = sliders_.size() == 20 && drivers_.size() == 5;
  }

  bool ok() const { return ok_; }
  // How many lot cars are sliding or backing off, and how many road cars are driving.
  int Sliding() const {
    int n = 0;
    for (const Slider& s : sliders_) n += s.car->canMove ? 1 : 0;
    return n;
  }
  int Driving() const {
    int n = 0;

    for (const Driver& d : drivers_) n += d.car->moveInRoad && !d.car->isPass ? 1 : 0;
    return n;
  }
  engine::Scene& scene() { return runtime_->scene(); }

  // Sets every car going from where it started: lot cars on a slide along their axis (half
  // of them forwards), road cars on their drive.
  void SetGoing() {
    bool forwards = true;
    for (const Slider& s : sliders_) {
      s.car->transform().SetPosition(s.start);
      s.car->oldPos = s.start;
      engine::Vec3 axis =
          s.car->carState == CarState::X ? engine::Vec3(1, 0, 0) : engine::Vec3(0, 0, 1);
      s.car->SetNewMove(s.start + axis * (forwards ? 15.0f : -15.0f), 0.0f);
      forwards = !forwards;
    }
    for (const Driver& d : drivers_) {
      engine::Tweens::KillTarget(d.car->gameObject());
      d.car->transform().SetPosition(d.path.front());
      d.car->roadPosList = d.path;
      d.car->roadProgress = d.seconds;
      RoadManager::Instance->SetCar(d.path, d.seconds, *d.car);
    }
  }

 private:
  struct Slider {
    Car* car;
    engine::Vec3 start;
  };
  struct Driver {
    Car* car;
    std::vector<engine::Vec3> path;
    float seconds;
  };

  void PlaceRoadCars() {
    auto model = scene().System<engine::Resources>().LoadTemplate("Car/3x2");
    engine::GameObject* container = LoadScene::Instance->gameObject().Child(0);
    if (!model || !container) return;
    for (int segment : kDrivingFrom) {
      Road* road = RoadManager::Instance->roads[segment].get();
      engine::GameObject* object = model->Instantiate(scene(), container);
      Car* car = object ? object->GetComponent<Car>() : nullptr;
      if (!road || !car) return;
      object->transform().SetPosition(road->transform().Position() + engine::Vec3(0, 0.5f, 0));
      car->isInRoad = true;
      RoadManager::Instance->AddCar(*car, segment);
      drivers_.push_back({car, car->roadPosList, car->roadProgress});
    }
  }

  std::unique_ptr<engine::Runtime> runtime_;
  bool ok_ = false;
  std::vector<Slider> sliders_;
  std::vector<Driver> drivers_;
};

void BM_FrameWithTheWholeLotMoving(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "unpark-bench-play";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    MovingLot lot(dir);
    if (!lot.ok()) {
      state.SkipWithError("could not build the 20-car lot (tests/data/levels/lot20.png)");
      return;
    }
    int frame = 0;
    double sliding = 0.0, driving = 0.0, rounds = 0.0;
    for (auto _ : state) {
      if (frame++ % kFramesPerRound == 0) {
        state.PauseTiming();
        // The last frame of a round shows what every frame of it had in motion, at least.
        if (frame > 1) {
          sliding += lot.Sliding();
          driving += lot.Driving();
          rounds += 1.0;
        }
        lot.SetGoing();
        state.ResumeTiming();
      }
      lot.scene().Frame(kFrame);
    }
    if (rounds > 0) {
      state.counters["sliding"] = sliding / rounds;
      state.counters["driving"] = driving / rounds;
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FrameWithTheWholeLotMoving)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
