#include "game/level/LevelComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/level/InitCarColor.h"
#include "game/level/LoadScene.h"
#include "game/level/LotCamera.h"

void RegisterLevelComponents(engine::ComponentRegistry& registry) {
  registry.Register<LoadScene>("LoadScene");
  registry.Register<InitCarColor>("InitCarColor");
  registry.Register<LotCamera>("LotCamera");
}
