#include "game/meta/MetaComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/meta/HouseCamra.h"
#include "game/meta/HouseScene.h"
#include "game/meta/HouseShow.h"
#include "game/meta/OnHouseClick.h"

void RegisterMetaComponents(engine::ComponentRegistry& registry) {
  registry.Register<HouseScene>("HouseScene");
  registry.Register<HouseCamra>("HouseCamra");
  registry.Register<HouseShow>("HouseShow");
  registry.Register<OnHouseClick>("OnHouseClick");
}
