#include "game/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/bridge/AndroidHelper.h"
#include "game/ui/UiPanelComponents.h"

void RegisterGameComponents() {
  auto& registry = engine::ComponentRegistry::Global();
  registry.Register<AndroidHelper>("AndroidHelper");
  RegisterUiPanelComponents(registry);
}
