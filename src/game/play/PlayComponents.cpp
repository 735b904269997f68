/*
 * Binds the component classes used in a level to the text names they are registered under, in one
 * pass over the registry it is given and with no state kept between calls.
 */
#include "game/play/PlayComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/play/AxisGuide.h"
#include "game/play/Barrier.h"
#include "game/play/Car.h"
#include "game/play/CarTrigger.h"
#include "game/play/CoinBalance.h"
#include "game/play/FirstLaunchHint.h"
#include "game/play/FollowPath.h"
#include "game/play/Prop.h"
#include "game/play/Road.h"
#include "game/play/RoadManager.h"
#include "game/play/TipManager.h"
#include "game/play/UITip.h"
#include "game/play/Woman.h"

void RegisterPlayComponents(engine::ComponentRegistry& registry) {
  // Each string matches its class name letter for letter, so renaming a class also means deciding
  // whether its registered name changes.
  registry.Register<Car>("Car");
  registry.Register<AxisGuide>("AxisGuide");
  registry.Register<CoinBalance>("CoinBalance");
  registry.Register<FirstLaunchHint>("FirstLaunchHint");
  registry.Register<Road>("Road");
  registry.Register<RoadManager>("RoadManager");
  registry.Register<CarTrigger>("CarTrigger");
  registry.Register<Barrier>("Barrier");
  registry.Register<FollowPath>("FollowPath");
  registry.Register<Prop>("Prop");
  registry.Register<Woman>("Woman");
  registry.Register<TipManager>("TipManager");
  registry.Register<UITip>("UITip");
}
