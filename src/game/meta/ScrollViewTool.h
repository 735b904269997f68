#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ScrollRect.h"

class ShopPage;

// Turns the shop's horizontal scroll view into two pages, skins (position 0) and themes
// (position 1). A drag decides the page by its direction; between drags the view eases
// towards that page.
class ScrollViewTool : public engine::Component {
 public:
  ENGINE_COMPONENT(ScrollViewTool)
  void DeclareFields(engine::FieldSet& fields) override;
  void Awake() override;
  void Update() override;

  // The view holding the two pages side by side.
  engine::Ref<engine::ScrollRect> scrollRect;
  // How fast the view eases towards the page: the share of the way covered per second.
  float smooting = 10.0f;
  // The page to ease towards: 0 skins, 1 themes.
  float targetPos = 0.0f;
  // The page indicators: child 0 for skins, child 1 for themes.
  engine::Ref<engine::GameObject> dotToggles;
  engine::Ref<ShopPage> shopPage;

  bool IsDrag() const { return isDrag; }

  void OnBeginDrag();
  // Back towards the skins page when the view moved left of where the drag began, else
  // (also when it did not move at all) on to the themes page.
  void OnEndDrag();
  // Jumps to the skins page.
  void ReSetScroll();

 private:
  enum class Page { Skins, Themes };

  // Everything that tells the player which page is open: title, indicators, the coin
  // display and the buttons that only serve the skins.
  void ShowPage(Page page);
  void SetIndicator(int child, bool on);

  bool isDrag = false;
  float lastPos = 0.0f;
};
