#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/play/CarState.h"

class Car;
class Road;
class RoadManager;
class TipManager;
class Woman;

// A bare scene with only the play components the test puts in: no screens, no saves, no
// sounds. Objects are built by hand, so the geometry is the test's own.
class PlayScene {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  PlayScene();
  ~PlayScene();

  engine::Scene& scene() { return *scene_; }
  void RunFrames(int frames);
  void RunSeconds(float seconds);
  // Runs frames until the condition holds (checked after each); false on timeout.
  bool RunUntil(const std::function<bool()>& condition, float maxSeconds);

  RoadManager& MakeRoadManager();
  TipManager& MakeTipManager();
  // A car two units wide and length long, standing at position. Its collider leaves a small
  // margin along the car and a larger one across it, as the game's cars do.
  Car& MakeCar(const std::string& name, engine::Vec3 position, CarState state, int length);
  // A plain box tagged tag (a prop, a wall), with a collider of size at position.
  engine::GameObject& MakeBox(const std::string& name, const std::string& tag,
                              engine::Vec3 position, engine::Vec3 size);
  // A road segment: a trigger tagged "Road" of size, registered with the road manager.
  Road& MakeRoad(int index, engine::Vec3 position, engine::Vec3 size, float heading,
                 bool isOver = false);
  // The nine segments round a lot with xMax 5 and yMax 9 (edges at x = ±3 and z = ±5, the
  // road's centre line 1.5 outside them), measured by the road manager, which must exist.
  void MakeRing();
  Woman& MakeWoman(std::vector<engine::Vec3> posList);

 private:
  std::unique_ptr<engine::Scene> scene_;
};
