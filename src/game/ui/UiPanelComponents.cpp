#include "game/ui/UiPanelComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/meta/HousePage.h"
#include "game/meta/ShopPage.h"
#include "game/meta/SignPage.h"
#include "game/meta/SignPanle.h"
#include "game/play/HomePage.h"
#include "game/screens/LosePage.h"
#include "game/screens/QuitPage.h"
#include "game/screens/SkinPage.h"
#include "game/screens/TreasurePage.h"
#include "game/screens/WinPage.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIRoot.h"

void RegisterUiPanelComponents(engine::ComponentRegistry& registry) {
  registry.Register<UIManager>("UIManager");
  registry.Register<UIRoot>("UIRoot");
  registry.Register<HomePage>("HomePage");
  registry.Register<HousePage>("HousePage");
  registry.Register<ShopPage>("ShopPage");
  registry.Register<SignPage>("SignPage");
  registry.Register<SignPanle>("SignPanle");
  registry.Register<WinPage>("WinPage");
  registry.Register<LosePage>("LosePage");
  registry.Register<SkinPage>("SkinPage");
  registry.Register<TreasurePage>("TreasurePage");
  registry.Register<QuitPage>("QuitPage");
}
