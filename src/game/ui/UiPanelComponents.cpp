/*
 * Binds three component classes to the names by which the registry is to know them.
 */
#include "game/ui/UiPanelComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/play/HomePage.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIRoot.h"

void RegisterUiPanelComponents(engine::ComponentRegistry& registry) {
  registry.Register<UIManager>("UIManager");
  registry.Register<UIRoot>("UIRoot");
  registry.Register<HomePage>("HomePage");
}
