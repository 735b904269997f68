#include "game/meta/HousePageComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/meta/HousePage.h"

void RegisterHousePageComponents(engine::ComponentRegistry& registry) {
  registry.Register<HousePage>("HousePage");
}
