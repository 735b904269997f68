#include "game/bot/MonkeyHand.h"

#include <cstdio>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InputState.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "game/bot/FlickDriver.h"
#include "game/bot/MonkeyHost.h"
#include "game/bot/MonkeyJournal.h"
#include "game/bot/ScreenClicker.h"
#include "game/level/LoadScene.h"
#include "game/meta/HouseScene.h"
#include "game/meta/OnHouseClick.h"
#include "game/play/Car.h"
#include "game/play/PlayServices.h"
#include "game/play/Woman.h"
#include "game/screens/TreasurePage.h"
#include "game/ui/UIManager.h"

namespace {

// Chance per frame that an idle hand starts something: about three actions a second.
constexpr double kActPerFrame = 0.05;

std::string PointText(engine::Vec2 p) {
  char text[40];
  std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
  return text;
}

std::string ControlName(const engine::Button& control) {
  std::string path = control.gameObject().name();
  for (const engine::GameObject* o = control.gameObject().Parent(); o && o->Parent();
       o = o->Parent())
    path = o->name() + "/" + path;
  return path;
}

}  // namespace

MonkeyHand::MonkeyHand(std::mt19937_64& random, MonkeyJournal& journal, MonkeyHost& host)
    : random_(random), journal_(journal), host_(host) {
  helpful_ = Chance(0.7);
}

int MonkeyHand::Between(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random_);
}

float MonkeyHand::Between(float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(random_);
}

bool MonkeyHand::Chance(double p) {
  return std::bernoulli_distribution(p)(random_);
}

void MonkeyHand::Note(long frame, const std::string& action) {
  journal_.Note(frame, now_, action);
}

bool MonkeyHand::Avoided(const engine::Button& control) {
  return control.gameObject().name() == "BtnQuit";
}

bool MonkeyHand::OverAvoided(engine::Scene& scene, engine::Vec2 point) {
  engine::Graphic* hit = scene.System<engine::UiSystem>().HitTest(point);
  for (engine::GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->Parent())
    if (const auto* control = o->GetComponent<engine::Button>()) return Avoided(*control);
  return false;
}

void MonkeyHand::Drive(engine::Scene& scene, long frame, double now) {
  now_ = now;
  host_.Step(scene, frame, now_);
  if (player_) {
    Help(scene, frame);
  } else if (!pointer_.Done()) {
    pointer_.Step(scene.input());
  } else if (now_ >= restUntil_ && Chance(kActPerFrame)) {
    Act(scene, frame);
  }
}

void MonkeyHand::Stop(engine::Scene& scene) {
  player_.reset();
  pointer_ = PointerScript();
  if (scene.input().pointerHeld) scene.input().Release(scene.input().pointerPosition);
}

void MonkeyHand::Act(engine::Scene& scene, long frame) {
  const int pick = Between(0, 99);
  bool done = false;
  if (pick < 45) {
    done = TapControl(scene, frame);
  } else if (pick < 70) {
    done = FlickCar(scene, frame);
  } else if (pick < 80) {
    if (Lingers()) {
      done = TapControl(scene, frame);
    } else {
      PressBack(scene, frame);
      done = true;
    }
  } else if (pick < 83) {
    done = TapHouse(scene, frame);
  } else if (pick < 86) {
    TouchAnywhere(scene, frame);
    done = true;
  } else if (pick < 88) {
    MoveClock(frame);
    done = true;
  } else if (pick < 96 && helpful_ && PlayServices::IsHomePageOnTop() && LoadScene::Instance) {
    std::string why;
    player_ = LevelPlayer::Start(*LoadScene::Instance, why);
    if (player_) {
      helpUntil_ = now_ + Between(5.0f, 40.0f);
      Note(frame, "plays the lot properly for a while");
    }
    done = player_ != nullptr;
  }
  if (!done) restUntil_ = now_ + 0.1;
}

void MonkeyHand::Help(engine::Scene& scene, long frame) {
  player_->Step(scene, now_);
  // The back key still comes at any moment, and the player's own flicks stop where the lot
  // stops being played.
  if (Chance(0.002)) PressBack(scene, frame);
  if (!player_->Stuck().empty() || now_ > helpUntil_ || !PlayServices::IsHomePageOnTop()) {
    Note(frame, "stops playing properly" +
                    (player_->Stuck().empty() ? std::string() : ": " + player_->Stuck()));
    Stop(scene);
  }
}

bool MonkeyHand::TapControl(engine::Scene& scene, long frame) {
  engine::GameObject* canvas = scene.FindObject("Canvas");
  if (!canvas) return false;
  std::vector<std::pair<engine::Button*, engine::Vec2>> ready;
  const bool lingering = Lingers() && Chance(0.9);
  for (engine::Button* control : canvas->GetComponentsInChildren<engine::Button>()) {
    if (!control->IsInteractable() || Avoided(*control)) continue;
    const std::string& name = control->gameObject().name();
    if (lingering && (name == "CloseBtn" || name == "NoButton")) continue;
    if (auto at = ScreenClicker::TapPoint(scene, *control)) ready.emplace_back(control, *at);
  }
  if (ready.empty()) return false;
  const auto& [control, at] = ready[Between(0, static_cast<int>(ready.size()) - 1)];
  Note(frame, "taps " + ControlName(*control) + " at " + PointText(at));
  pointer_.Press(at);
  for (int held = Between(0, 3); held > 0; --held) pointer_.MoveTo(at);
  pointer_.Release(at);
  pointer_.Step(scene.input());
  return true;
}

bool MonkeyHand::FlickCar(engine::Scene& scene, long frame) {
  if (!LoadScene::Instance) return false;
  std::vector<Car*> cars;
  for (const auto& car : LoadScene::Instance->cars)
    if (car && !car->isInRoad) cars.push_back(car.get());
  if (cars.empty()) return false;
  // Now and then straight at the pedestrian, so that lots are lost too.
  const Woman* woman = LoadScene::Instance->gameObject().GetComponentInChildren<Woman>();
  const bool atHer = woman && Chance(0.3);
  Car* picked = cars[Between(0, static_cast<int>(cars.size()) - 1)];
  if (atHer)
    for (Car* car : cars)
      if (glm::distance(car->transform().Position(), woman->transform().Position()) <
          glm::distance(picked->transform().Position(), woman->transform().Position()))
        picked = car;
  Car& car = *picked;
  const engine::Vec2 from =
      FlickDriver::PressPoint(scene, car)
          .value_or(PlayServices::ScreenPointOf(scene, car.transform().Position()));
  float angle = Between(0.0f, 6.2831853f);
  if (atHer) {
    const engine::Vec2 way =
        PlayServices::ScreenPointOf(scene, woman->transform().Position()) - from;
    if (glm::length(way) > 1.0f) angle = std::atan2(way.y, way.x);
  }
  const engine::Vec2 to =
      from + Between(3.0f, 90.0f) * engine::Vec2(std::cos(angle), std::sin(angle));
  if (OverAvoided(scene, from) || OverAvoided(scene, to)) return false;
  const int hold = Chance(0.2) ? Between(5, 90) : 0;
  Note(frame, "flicks the car at " + PointText(from) + " to " + PointText(to) +
                  (hold ? ", held " + std::to_string(hold) + " frames first" : ""));
  pointer_.Press(from);
  for (int k = 0; k < hold; ++k) pointer_.MoveTo(from);
  for (int step = Between(1, 3), k = 1; k <= step; ++k)
    pointer_.MoveTo(glm::mix(from, to, static_cast<float>(k) / static_cast<float>(step)));
  pointer_.Release(to);
  pointer_.Step(scene.input());
  return true;
}

bool MonkeyHand::Lingers() const {
  if (!helpful_ || !UIManager::Instance) return false;
  const auto* treasure = dynamic_cast<const TreasurePage*>(UIManager::Instance->TopPanel());
  return treasure && treasure->onClickTimes < TreasurePage::kChestCount;
}

bool MonkeyHand::TapHouse(engine::Scene& scene, long frame) {
  // The houses are models in the house scene: a touch on one opens its building drawer.
  engine::GameObject* houses = scene.FindObject("HouseScene");
  if (!houses || !houses->activeInHierarchy()) return false;
  const auto models = houses->GetComponentsInChildren<OnHouseClick>();
  if (models.empty()) return false;
  const engine::Camera* camera = houses->GetComponentInChildren<engine::Camera>();
  if (!camera || !camera->IsActiveAndEnabled()) return false;
  const OnHouseClick& model = *models[Between(0, static_cast<int>(models.size()) - 1)];
  const engine::Vec3 projected = camera->WorldToScreenPoint(model.transform().Position());
  const engine::Vec2 at{projected.x, projected.y};
  if (OverAvoided(scene, at)) return false;
  Note(frame, "taps house " + std::to_string(model.houseNum) + " at " + PointText(at));
  pointer_.Press(at);
  pointer_.Release(at);
  pointer_.Step(scene.input());
  return true;
}

engine::Vec2 MonkeyHand::RandomPoint(engine::Scene& scene) {
  const engine::Vec2 size = scene.ScreenSize();
  return {Between(0.0f, size.x), Between(0.0f, size.y)};
}

void MonkeyHand::TouchAnywhere(engine::Scene& scene, long frame) {
  const engine::Vec2 from = RandomPoint(scene);
  const engine::Vec2 to = Chance(0.5) ? from : RandomPoint(scene);
  if (OverAvoided(scene, from) || OverAvoided(scene, to)) return;
  Note(frame, "touches " + PointText(from) + " and lets go at " + PointText(to));
  pointer_.Press(from);
  for (int step = Between(1, 8), k = 1; k <= step; ++k)
    pointer_.MoveTo(glm::mix(from, to, static_cast<float>(k) / static_cast<float>(step)));
  pointer_.Release(to);
  pointer_.Step(scene.input());
}

void MonkeyHand::PressBack(engine::Scene& scene, long frame) {
  Note(frame, "presses the back key");
  scene.input().PressKey(engine::Key::Back);
}

void MonkeyHand::MoveClock(long frame) {
  if (!clock_) return;
  const int hours = Between(1, 30);
  Note(frame, "moves the clock on by " + std::to_string(hours) + " h");
  clock_->Advance(hours * 3600.0);
}
