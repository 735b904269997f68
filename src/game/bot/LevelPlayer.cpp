#include "game/bot/LevelPlayer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/bot/SecondsText.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/Woman.h"
#include "solver/Board.h"

namespace {

// Units a launched car slides per second, and its whole slide.
constexpr float kSlideUnitsPerSecond = 15.0f;

Woman* PedestrianOf(LoadScene& scene) {
  engine::GameObject* container = scene.gameObject().Find("Woman");
  if (!container) return nullptr;
  for (const auto& child : container->Children())
    if (!child->IsDestroyed())
      if (Woman* woman = child->GetComponent<Woman>()) return woman;
  return nullptr;
}

bool Overlaps(const std::vector<solver::Cell>& a, const std::vector<solver::Cell>& b) {
  return std::any_of(a.begin(), a.end(), [&](const solver::Cell& c) {
    return std::find(b.begin(), b.end(), c) != b.end();
  });
}

std::string Describe(const solver::Flick& flick, const solver::FlickStep& step) {
  const bool positive = flick.direction == solver::Direction::Positive;
  return "car " + std::to_string(flick.car) + (positive ? " forwards" : " backwards") +
         (step.outcome.leaves ? ", out to the road"
                              : " by " + std::to_string(step.outcome.distance) + " cells");
}

int SignOf(solver::Direction direction) {
  return direction == solver::Direction::Positive ? 1 : -1;
}

}  // namespace

std::unique_ptr<LevelPlayer> LevelPlayer::Start(LoadScene& scene, std::string& why) {
  std::unique_ptr<LotReader> reader = LotReader::Read(scene, why);
  if (!reader) return nullptr;
  return std::unique_ptr<LevelPlayer>(new LevelPlayer(std::move(reader), PedestrianOf(scene)));
}

LevelPlayer::LevelPlayer(std::unique_ptr<LotReader> reader, Woman* woman)
    : reader_(std::move(reader)), plan_(reader_->lot()) {
  if (woman) walk_ = std::make_unique<WalkReader>(*woman, reader_->grid());
}

float LevelPlayer::SweepSeconds(const solver::SlideOutcome& outcome) {
  // The front runs one cell past the last free one before it is stopped (or meets the road).
  const float cells = std::min(static_cast<float>(outcome.distance + 1),
                               static_cast<float>(solver::Board::kMaxSlideCells));
  return cells / kSlideUnitsPerSecond + kWalkMargin;
}

void LevelPlayer::Enter(Phase phase, double now) {
  phase_ = phase;
  phaseSince_ = now;
  stillFrames_ = 0;
}

void LevelPlayer::Step(engine::Scene& scene, double now) {
  if (!stuck_.empty()) return;
  if (phaseSince_ < 0.0) phaseSince_ = now;
  switch (phase_) {
    case Phase::Flicking:
      driver_.Step(scene.input());
      NoteLaunch();
      if (!driver_.Busy()) Enter(Phase::Settling, now);
      return;
    case Phase::Settling:
      NoteLaunch();
      if (Settled()) {
        CountFlick();
        Enter(Phase::Choosing, now);
      } else {
        WaitFor(now, [this] {
          return "the lot to come to rest (car " + std::to_string(moving_) + " keeps moving; " +
                 reader_->Whereabouts() + ")";
        });
      }
      return;
    case Phase::Choosing:
      Choose(scene, now);
      return;
  }
}

bool LevelPlayer::Settled() {
  for (int k = 0; k < reader_->lot().CarCount(); ++k) {
    const Car* car = reader_->GameCar(k);
    if (car && !car->isInRoad && !car->isPass && car->canMove) {
      stillFrames_ = 0;
      moving_ = k;
      return false;
    }
  }
  return ++stillFrames_ >= kStillFrames;
}

void LevelPlayer::NoteLaunch() {
  const Car* car = reader_->GameCar(flicked_);
  if (car && (car->canMove || car->isInRoad)) launched_ = true;
}

void LevelPlayer::CountFlick() {
  if (launched_) {
    ++flicks_;
    misfires_ = 0;
    return;
  }
  // The press did not take: another screen came up over the lot, or the car was still busy.
  engine::Log::Info("autoplay: that flick did not launch the car");
  if (++misfires_ >= kMisfiresAllowed)
    stuck_ = std::to_string(kMisfiresAllowed) + " flicks in a row did not launch a car";
}

void LevelPlayer::Choose(engine::Scene& scene, double now) {
  const LotReader::Reading reading = reader_->Now();
  if (!reading.problem.empty()) {
    WaitFor(now, [&reading] { return "the cars to stand on the grid (" + reading.problem + ")"; });
    return;
  }
  largestOffset_ = std::max(largestOffset_, reading.largestOffset);
  // Every car is on the road: the drive to the exit finishes the level.
  if (reading.state.AllLeft()) {
    WaitFor(now, [this] {
      return "the cars on the road to be counted out (" + reader_->Whereabouts() + ")";
    });
    return;
  }
  const std::optional<solver::Flick> flick = plan_.Next(reading.state);
  if (!flick) {
    stuck_ = "no way out is known from here: " + plan_.LastSearch().reason;
    return;
  }
  const solver::Lot& lot = reader_->lot();
  const std::optional<solver::FlickStep> step =
      solver::FlickRule::Apply(lot, reading.state, *flick);
  if (!step) {
    stuck_ = "the plan's next flick does not apply";
    return;
  }
  const std::vector<solver::Cell> swept =
      lot.Car(flick->car)
          .SweptCells(step->from, flick->direction, step->outcome.distance, lot.Span(flick->car));
  const std::string obstruction = Obstruction(swept, SweepSeconds(step->outcome));
  if (!obstruction.empty()) {
    waitedFor_ = obstruction;
    WaitFor(now, [&obstruction] { return obstruction; });
    return;
  }
  std::string why;
  if (!driver_.Start(scene, *reader_->GameCar(flick->car), SignOf(flick->direction), why)) {
    WaitFor(now, [&why] { return why; });
    return;
  }
  flicked_ = flick->car;
  launched_ = false;
  std::string line =
      "autoplay: flick " + std::to_string(flicks_ + 1) + ": " + Describe(*flick, *step);
  if (!waitedFor_.empty())
    line += ", after " + SecondsText(now - phaseSince_) + " waiting for " + waitedFor_;
  engine::Log::Info(line);
  waitedFor_.clear();
  Enter(Phase::Flicking, now);
  driver_.Step(scene.input());
}

std::string LevelPlayer::Obstruction(const std::vector<solver::Cell>& swept, float seconds) const {
  if (walk_ && !walk_->StaysOff(swept, seconds)) return "the pedestrian to be clear";
  if (Overlaps(swept, reader_->WaitingCells())) return "a car at the road to drive off";
  return {};
}

void LevelPlayer::WaitFor(double now, const std::function<std::string()>& what) {
  if (now - phaseSince_ > kLongestWait)
    stuck_ = "waited " + std::to_string(static_cast<int>(kLongestWait)) + " s for " + what();
}
