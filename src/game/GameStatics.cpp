/*
 * Puts the listed static state of the game back to its starting values and reports which entries
 * still differ from them. Reset and Leftovers walk the same table, so a static that is not listed
 * there is neither reset nor reported.
 */
#include "game/GameStatics.h"

#include <type_traits>

#include "game/bridge/AdControl.h"
#include "game/bridge/AdManagers.h"
#include "game/bridge/AndroidControl.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "game/meta/HouseCamra.h"
#include "game/meta/HouseScene.h"
#include "game/meta/SignPage.h"
#include "game/play/Car.h"
#include "game/play/RoadManager.h"
#include "game/play/TipManager.h"
#include "game/screens/AlertPanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIRoot.h"

namespace {

// Plain function pointers suffice because the lambdas below capture nothing: the type or variable
// they act on is a template argument.
struct KeptState {
  const char* name;
  void (*reset)();
  bool (*fresh)();
};

// A lazily created single instance: fresh when none has been made yet.
template <class T>
KeptState SingleInstance(const char* name) {
  return {name, [] { T::Depose(); }, [] { return !T::Exists(); }};
}

// A static variable: every one of the game's starts value-initialised (0, false, empty).
template <auto& variable>
KeptState Variable(const char* name) {
  using T = std::remove_cvref_t<decltype(variable)>;
  // T has its reference stripped so that T{} makes a value; the type also needs assignment and ==.
  // An int holding 3 is not fresh, and becomes 0 and fresh after the reset. A raw pointer becomes
  // null without its object being deleted.
  return {name, [] { variable = T{}; }, [] { return variable == T{}; }};
}

const std::vector<KeptState>& Kept() {
  // Built on the first call and kept. Reset follows this order, so the single instances are
  // deposed while the variables below them still hold their values.
  static const std::vector<KeptState> kept = {
      SingleInstance<AndroidControl>("AndroidControl"),
      SingleInstance<AdControl>("AdControl"),
      SingleInstance<AdManager>("AdManager"),
      SingleInstance<AdmManager>("AdmManager"),
      SingleInstance<FbManager>("FbManager"),
      Variable<SignPage::signNum>("SignPage::signNum"),
      Variable<Car::nowSelectCar>("Car::nowSelectCar"),
      Variable<HouseCamra::houseCamera>("HouseCamra::houseCamera"),
      Variable<HouseCamra::isOn>("HouseCamra::isOn"),
      Variable<GameManager::HouseManager>("GameManager::HouseManager"),
      Variable<GameManager::Instance>("GameManager::Instance"),
      Variable<AudioManager::Instance>("AudioManager::Instance"),
      Variable<UIManager::Instance>("UIManager::Instance"),
      Variable<UIRoot::Instance>("UIRoot::Instance"),
      Variable<LoadScene::Instance>("LoadScene::Instance"),
      Variable<RoadManager::Instance>("RoadManager::Instance"),
      Variable<TipManager::Instance>("TipManager::Instance"),
      Variable<HouseScene::Instance>("HouseScene::Instance"),
      Variable<AlertPanel::Instance>("AlertPanel::Instance"),
  };
  return kept;
}

}  // namespace

void GameStatics::Reset() {
  for (const KeptState& state : Kept()) state.reset();
}

// Changes nothing and gives the names in table order; an empty result means every listed entry is
// at its starting value.
std::vector<std::string> GameStatics::Leftovers() {
  std::vector<std::string> left;
  for (const KeptState& state : Kept())
    if (!state.fresh()) left.push_back(state.name);
  return left;
}
