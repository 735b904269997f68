#include "game/meta/ScrollViewTool.h"

#include <algorithm>

#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/meta/ShopPage.h"
#include "game/ui/UiText.h"

namespace {

constexpr const char* kSkinsTitle = "shop.skins";
constexpr const char* kThemesTitle = "shop.themes";

}  // namespace

void ScrollViewTool::DeclareFields(engine::FieldSet& fields) {
  fields.Reference("scrollRect", scrollRect);
  fields.Add("smooting", smooting);
  fields.Add("targetPos", targetPos);
  fields.Reference("dotToggles", dotToggles);
  fields.Reference("shopPage", shopPage);
}

void ScrollViewTool::Awake() {
  if (!scrollRect) return;
  scrollRect->onBeginDrag.AddListener([this] { OnBeginDrag(); });
  scrollRect->onEndDrag.AddListener([this] { OnEndDrag(); });
}

void ScrollViewTool::Update() {
  if (isDrag || !scrollRect) return;
  const float current = scrollRect->HorizontalNormalizedPosition();
  const float step = std::clamp(scene().time().deltaTime * smooting, 0.0f, 1.0f);
  scrollRect->SetHorizontalNormalizedPosition(current + (targetPos - current) * step);
}

void ScrollViewTool::OnBeginDrag() {
  isDrag = true;
  if (scrollRect) lastPos = scrollRect->HorizontalNormalizedPosition();
}

void ScrollViewTool::OnEndDrag() {
  isDrag = false;
  const float now = scrollRect ? scrollRect->HorizontalNormalizedPosition() : lastPos;
  ShowPage(now < lastPos ? Page::Skins : Page::Themes);
}

void ScrollViewTool::ReSetScroll() {
  if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0.0f);
  ShowPage(Page::Skins);
}

void ScrollViewTool::ShowPage(Page page) {
  const bool skins = page == Page::Skins;
  targetPos = skins ? 0.0f : 1.0f;
  SetIndicator(0, skins);
  SetIndicator(1, !skins);
  if (!shopPage) return;
  shopPage->ShowOrHideBtn(skins);
  shopPage->ShowCoinDisplay(skins);
  shopPage->SetTitle(UiText::Get(scene(), skins ? kSkinsTitle : kThemesTitle));
}

void ScrollViewTool::SetIndicator(int child, bool on) {
  if (!dotToggles || dotToggles->ChildCount() <= static_cast<size_t>(child)) return;
  if (auto* toggle = dotToggles->Child(child)->GetComponent<engine::Toggle>()) toggle->SetIsOn(on);
}
