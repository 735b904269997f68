#include "game/play/FirstLaunchHint.h"

#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/PlayServices.h"
#include "game/play/TipManager.h"
#include "game/play/UITip.h"

namespace {

const char* const kFirstLevel = "Level/1";

}  // namespace

void FirstLaunchHint::DeclareFields(engine::FieldSet& fields) {
  fields.Reference("tip", tip);
}

void FirstLaunchHint::Update() {
  const LoadScene* lot = LoadScene::Instance;
  if (!lot || lot->cars.empty()) return;
  if (level_ != lot->cars.front()) {
    // A new level (or the same one built again): the hint starts over.
    Hide();
    level_ = lot->cars.front();
    flicked_ = false;
  }
  if (flicked_) return;
  if (TipManager::Instance && TipManager::Instance->isTip()) {
    showing_ = false;  // a bought hint has the hand now
    return;
  }
  if (AnyCarMoved()) {
    flicked_ = true;
    Hide();
    return;
  }
  if (!Wanted()) {
    Hide();
    return;
  }
  // The in-level screen hides the hand when it is entered or resumed; show it again.
  if (!showing_ || !tip || !tip->gameObject().activeSelf()) Show();
}

bool FirstLaunchHint::Wanted() const {
  const GameManager* manager = GameManager::Instance;
  if (!manager || manager->data.Level() != 1 || !PlayServices::IsHomePageOnTop()) return false;
  // Only over the game's own first lot, the one a new player meets; a lot built from any
  // other picture is not a first launch.
  const LoadScene* lot = LoadScene::Instance;
  return lot->texture && lot->texture->path == kFirstLevel;
}

bool FirstLaunchHint::AnyCarMoved() const {
  for (const engine::Ref<Car>& car : LoadScene::Instance->cars)
    if (car && (car->canMove || car->isInRoad)) return true;
  return false;
}

Car* FirstLaunchHint::FreeCar(bool& isRightOrUp) {
  TipManager* hints = TipManager::Instance;
  if (!hints) return nullptr;
  const engine::Ref<Car> keptCar = hints->tipCar;
  const bool keptWay = hints->isRightOrUp;
  hints->tipCar.reset();
  for (const engine::Ref<Car>& car : LoadScene::Instance->cars)
    if (car && !car->isInRoad) car->GetDistance();
  Car* found = hints->tipCar.get();
  isRightOrUp = hints->isRightOrUp;
  hints->tipCar = keptCar;
  hints->isRightOrUp = keptWay;
  return found;
}

void FirstLaunchHint::Show() {
  UITip* hand = tip.get();
  if (!hand) return;
  bool isRightOrUp = false;
  Car* car = FreeCar(isRightOrUp);
  if (!car) return;
  hand->gameObject().SetActive(true);
  hand->Swipe(car, isRightOrUp);
  showing_ = true;
}

void FirstLaunchHint::Hide() {
  if (!showing_) return;
  showing_ = false;
  if (UITip* hand = tip.get()) {
    hand->tween.Kill();
    hand->gameObject().SetActive(false);
  }
}
