/*
 * Registers four component types under fixed string names; a name changed here no longer matches
 * the places that use the old one.
 */
#include "game/meta/ShopSignComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/meta/ScrollViewTool.h"
#include "game/meta/ShopPage.h"
#include "game/meta/SignPage.h"
#include "game/meta/SignPanle.h"

void RegisterShopSignComponents(engine::ComponentRegistry& registry) {
  registry.Register<ShopPage>("ShopPage");
  registry.Register<ScrollViewTool>("ScrollViewTool");
  registry.Register<SignPage>("SignPage");
  registry.Register<SignPanle>("SignPanle");
}
