#include "game/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/bridge/AndroidHelper.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/level/LevelComponents.h"
#include "game/meta/HousePageComponents.h"
#include "game/meta/MetaComponents.h"
#include "game/meta/ShopSignComponents.h"
#include "game/play/PlayComponents.h"
#include "game/screens/ScreensComponents.h"
#include "game/ui/UiPanelComponents.h"

void RegisterGameComponents() {
  auto& registry = engine::ComponentRegistry::Global();
  registry.Register<AndroidHelper>("AndroidHelper");
  registry.Register<AudioManager>("AudioManager");
  registry.Register<GameManager>("GameManager");
  RegisterUiPanelComponents(registry);
  RegisterMetaComponents(registry);
  RegisterHousePageComponents(registry);
  RegisterShopSignComponents(registry);
  RegisterPlayComponents(registry);
  RegisterLevelComponents(registry);
  RegisterScreensComponents(registry);
}
