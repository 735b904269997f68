#include "game/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/bridge/AndroidHelper.h"

void RegisterGameComponents() {
  auto& registry = engine::ComponentRegistry::Global();
  registry.Register<AndroidHelper>("AndroidHelper");
}
