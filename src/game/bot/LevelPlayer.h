#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/bot/FlickDriver.h"
#include "game/bot/LotReader.h"
#include "game/bot/WalkReader.h"
#include "solver/FlickPlan.h"
#include "solver/FlickRule.h"

namespace engine {
class Scene;
}

class LoadScene;

// Plays the level on the lot one flick at a time: reads where the cars stand, takes the next
// flick of a shortest way out, waits until neither the pedestrian nor a car still waiting at
// the road can be in the cells the flick sweeps, flicks through the pointer and waits for
// the lot to come to rest. A flick that ends elsewhere than planned (a back-off that left a
// car a cell short) simply makes the plan start again from where the cars are.
class LevelPlayer {
 public:
  // The longest it waits between two flicks (for the lot to rest, the pedestrian to pass, a
  // car at the road to drive off) before it calls the level stuck.
  static constexpr double kLongestWait = 30.0;
  // Frames every car must stand still before the lot counts as at rest: a back-off rests for
  // a frame between two of its steps.
  static constexpr int kStillFrames = 3;
  // Flicks in a row that move nothing before it gives up on the level.
  static constexpr int kMisfiresAllowed = 3;
  // Added to a slide's own time while the pedestrian must stay off its cells: the gesture's
  // frames, the back-off at its end and a step of hers that begins as it ends.
  static constexpr float kWalkMargin = 0.4f;

  // Null, with the reason, when the lot cannot be played (see LotReader::Read).
  static std::unique_ptr<LevelPlayer> Start(LoadScene& scene, std::string& why);

  // One frame's share of play; `now` is game time in seconds. Call once before each frame.
  void Step(engine::Scene& scene, double now);

  // Flicks that launched their car.
  int Flicks() const { return flicks_; }
  // Why the level cannot go on; empty while it can.
  const std::string& Stuck() const { return stuck_; }
  // The furthest any car stood from its grid place at a reading of this level.
  float LargestOffset() const { return largestOffset_; }
  // Where the cars not yet out are.
  std::string Whereabouts() const { return reader_->Whereabouts(); }

  // How long the pedestrian must stay off the cells of a slide of this outcome.
  static float SweepSeconds(const solver::SlideOutcome& outcome);

 private:
  enum class Phase { Choosing, Flicking, Settling };

  LevelPlayer(std::unique_ptr<LotReader> reader, Woman* woman);

  void Choose(engine::Scene& scene, double now);
  bool Settled();
  // Whether the flicked car has set off (a slide, a back-off or the road) since the press.
  void NoteLaunch();
  void CountFlick();
  // Empty when nothing can be in the swept cells for `seconds`; else what it waits for.
  std::string Obstruction(const std::vector<solver::Cell>& swept, float seconds) const;
  // Gives up once the phase has lasted too long. `what` says what was waited for; it is only
  // asked then, as most waits end in a few frames and the description reads every car.
  void WaitFor(double now, const std::function<std::string()>& what);
  void Enter(Phase phase, double now);

  std::unique_ptr<LotReader> reader_;
  solver::FlickPlan plan_;  // refers to reader_'s lot
  std::unique_ptr<WalkReader> walk_;
  FlickDriver driver_;
  Phase phase_ = Phase::Choosing;
  double phaseSince_ = -1.0;
  int stillFrames_ = 0;
  int moving_ = 0;  // a car that was still moving at the last look
  int flicked_ = 0;
  bool launched_ = false;
  int misfires_ = 0;
  int flicks_ = 0;  // flicks that launched their car
  float largestOffset_ = 0.0f;
  std::string waitedFor_;  // what the next flick has waited for, if anything
  std::string stuck_;
};
