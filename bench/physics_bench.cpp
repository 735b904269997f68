// One physics step over a parking lot of 60 cars, and rays through 60 boxes.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Vec3;

// Counts what it hears, standing in for the game's contact handlers.
class ContactCounter : public engine::Component {
 public:
  ENGINE_COMPONENT(ContactCounter)
  void OnTriggerEnter(engine::Collider&) override { ++contacts; }
  void OnTriggerStay(engine::Collider&) override { ++contacts; }
  long contacts = 0;
};

constexpr int kColumns = 10;
constexpr int kRows = 6;
constexpr float kCarLength = 3.0f;

// Cars two wide and three long packed edge to edge under one lot object, as a level lays
// them out; every seventh car is pushed half a unit into its neighbour, so a few pairs are
// in contact on every step.
struct ParkingLot {
  ParkingLot() {
    engine::GameObject& lot = scene.CreateObject("Lot");
    lot.transform().SetLocalPosition(Vec3(-9.3f, 0.5f, -7.7f));
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        engine::GameObject& car = scene.CreateObject("Car", &lot);
        const float nudge = (row * kColumns + column) % 7 == 3 ? 0.5f : 0.0f;
        car.transform().SetLocalPosition(Vec3(2.0f * column + nudge, 0, kCarLength * row));
        car.transform().SetLocalEulerAngles(Vec3(0, row % 2 ? 180.0f : 0.0f, 0));
        car.AddComponent<engine::BoxCollider>()->size = Vec3(2, 1, kCarLength);
        car.AddComponent<engine::Rigidbody>();
        car.AddComponent<ContactCounter>();
        cars.push_back(&car);
      }
    }
  }
  engine::Scene scene;
  std::vector<engine::GameObject*> cars;
};

void BM_PhysicsStep60CarsResting(benchmark::State& state) {
  ParkingLot lot;
  engine::Physics& physics = lot.scene.System<engine::Physics>();
  for (auto _ : state) physics.FixedStep(0.02f);
}
BENCHMARK(BM_PhysicsStep60CarsResting);

// Every car moves before every step, so no world box can be reused. The moves are timed too;
// they write local positions, which costs little beside the step.
void BM_PhysicsStep60CarsAllMoving(benchmark::State& state) {
  ParkingLot lot;
  engine::Physics& physics = lot.scene.System<engine::Physics>();
  float shift = 1e-3f;
  for (auto _ : state) {
    for (engine::GameObject* car : lot.cars) {
      engine::Transform& transform = car->transform();
      transform.SetLocalPosition(transform.LocalPosition() + Vec3(0, 0, shift));
    }
    shift = -shift;
    physics.FixedStep(0.02f);
  }
}
BENCHMARK(BM_PhysicsStep60CarsAllMoving);

// Sixty boxes in a line with gaps; the ray starts inside the first and crosses the others.
struct BoxLine {
  BoxLine() {
    engine::GameObject& parent = scene.CreateObject("Line");
    for (int i = 0; i < 60; ++i) {
      engine::GameObject& box = scene.CreateObject("Box", &parent);
      box.transform().SetLocalPosition(Vec3(0, 0, 2.5f * i));
      box.transform().SetLocalEulerAngles(Vec3(0, i % 2 ? 90.0f : 0.0f, 0));
      box.AddComponent<engine::BoxCollider>()->size = Vec3(2);
      if (i % 3 == 0) box.AddComponent<engine::Rigidbody>();
    }
  }
  engine::Scene scene;
  const engine::Ray ray{Vec3(0.7f, 0, 0), Vec3(0, 0, 1)};
};

void BM_RaycastAll60Boxes(benchmark::State& state) {
  BoxLine line;
  engine::Physics& physics = line.scene.System<engine::Physics>();
  std::vector<engine::RaycastHit> hits;
  for (auto _ : state) {
    physics.RaycastAll(line.ray, engine::Physics::kUnlimited, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_RaycastAll60Boxes);

void BM_RaycastAll60BoxesNewVector(benchmark::State& state) {
  BoxLine line;
  engine::Physics& physics = line.scene.System<engine::Physics>();
  for (auto _ : state) benchmark::DoNotOptimize(physics.RaycastAll(line.ray));
}
BENCHMARK(BM_RaycastAll60BoxesNewVector);

void BM_RaycastNearest60Boxes(benchmark::State& state) {
  BoxLine line;
  engine::Physics& physics = line.scene.System<engine::Physics>();
  engine::RaycastHit hit;
  for (auto _ : state) benchmark::DoNotOptimize(physics.Raycast(line.ray, hit));
}
BENCHMARK(BM_RaycastNearest60Boxes);

}  // namespace

BENCHMARK_MAIN();
