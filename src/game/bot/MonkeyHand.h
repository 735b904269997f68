#pragma once

#include <memory>
#include <random>
#include <string>

#include "engine/base/Clock.h"
#include "game/bot/LevelPlayer.h"
#include "game/bot/PointerScript.h"

namespace engine {
class Button;
class Scene;
}  // namespace engine

class MonkeyHost;
class MonkeyJournal;

// The monkey's hands: before every frame it may start one action, through the same input a
// player's touches and keys arrive by. A tap on any control that would take it on any screen,
// a flick on a car (pressed, maybe held while something else happens, moved, let go), a tap
// or drag anywhere, the back key at any moment (mid-fade and mid-slide included), or the
// clock moved on by hours. Now and then it plays the lot properly for a while (the autoplay
// bot's level player), so levels are won and the screens after a win come up too.
class MonkeyHand {
 public:
  MonkeyHand(std::mt19937_64& random, MonkeyJournal& journal, MonkeyHost& host);

  // The clock of the platform the game runs on, moved on by the day changes.
  void SetClock(std::shared_ptr<engine::ManualClock> clock) { clock_ = std::move(clock); }
  // Called before every frame; `frame` and `now` (game time) count from the run's start.
  void Drive(engine::Scene& scene, long frame, double now);

  // The hands stop: no more proper play, the gesture under way is let go.
  void Stop(engine::Scene& scene);

  // The quit control ends the program; the monkey leaves it alone.
  static bool Avoided(const engine::Button& control);
  // A press or release here would land on a control the monkey leaves alone.
  static bool OverAvoided(engine::Scene& scene, engine::Vec2 point);

 private:
  void Act(engine::Scene& scene, long frame);
  bool TapControl(engine::Scene& scene, long frame);
  bool TapHouse(engine::Scene& scene, long frame);
  // A helpful hand stays on the treasure chests until they are all open: it leaves the close
  // control, the refusal and the back key alone there, most of the time.
  bool Lingers() const;
  bool FlickCar(engine::Scene& scene, long frame);
  void TouchAnywhere(engine::Scene& scene, long frame);
  void PressBack(engine::Scene& scene, long frame);
  void MoveClock(long frame);
  void Help(engine::Scene& scene, long frame);
  void Note(long frame, const std::string& action);
  int Between(int low, int high);
  float Between(float low, float high);
  bool Chance(double p);
  engine::Vec2 RandomPoint(engine::Scene& scene);

  std::mt19937_64& random_;
  MonkeyJournal& journal_;
  MonkeyHost& host_;
  std::shared_ptr<engine::ManualClock> clock_;
  PointerScript pointer_;
  std::unique_ptr<LevelPlayer> player_;
  double helpUntil_ = 0.0;
  double restUntil_ = 0.0;
  double now_ = 0.0;
  bool helpful_ = false;
};
