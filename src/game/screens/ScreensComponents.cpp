#include "game/screens/ScreensComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/AlertPanel.h"
#include "game/screens/AndroidEventListener.h"
#include "game/screens/ChestItem.h"
#include "game/screens/ConnectPanel.h"
#include "game/screens/HomePanel.h"
#include "game/screens/LosePage.h"
#include "game/screens/OpenItem.h"
#include "game/screens/QuitPage.h"
#include "game/screens/SkinPage.h"
#include "game/screens/TreasurePage.h"
#include "game/screens/UIZoom.h"
#include "game/screens/WelcomePanel.h"
#include "game/screens/WinPage.h"

void RegisterScreensComponents(engine::ComponentRegistry& registry) {
  registry.Register<WinPage>("WinPage");
  registry.Register<LosePage>("LosePage");
  registry.Register<SkinPage>("SkinPage");
  registry.Register<TreasurePage>("TreasurePage");
  registry.Register<ChestItem>("ChestItem");
  registry.Register<OpenItem>("OpenItem");
  registry.Register<QuitPage>("QuitPage");
  registry.Register<AndroidEventListener>("AndroidEventListener");
  registry.Register<UIZoom>("UIZoom");
  registry.Register<AlertPanel>("AlertPanel");
  registry.Register<ConnectPanel>("ConnectPanel");
  registry.Register<HomePanel>("HomePanel");
  registry.Register<WelcomePanel>("WelcomePanel");
}
