#include "game/bot/ScreenClicker.h"

#include <array>
#include <map>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/screens/ChestItem.h"
#include "game/screens/TreasurePage.h"
#include "game/ui/BasePanel.h"

namespace {

// The control a tap on this widget presses: the nearest enabled one at or above it.
const engine::Selectable* ControlAbove(engine::GameObject& widget) {
  for (engine::GameObject* o = &widget; o; o = o->Parent()) {
    for (const engine::Selectable* control : o->GetComponents<engine::Selectable>())
      if (control->IsActiveAndEnabled()) return control;
    if (engine::Canvas::RootOn(*o)) break;
  }
  return nullptr;
}

// The middle of the control first, then points spread over it, for a control partly
// covered by a child that takes taps itself.
constexpr std::array<engine::Vec2, 9> kTapFractions{{{0.5f, 0.5f},
                                                     {0.25f, 0.5f},
                                                     {0.75f, 0.5f},
                                                     {0.5f, 0.25f},
                                                     {0.5f, 0.75f},
                                                     {0.25f, 0.25f},
                                                     {0.75f, 0.25f},
                                                     {0.25f, 0.75f},
                                                     {0.75f, 0.75f}}};

}  // namespace

const std::vector<std::string>& ScreenClicker::RouteOf(std::string_view panelType) {
  // Offers are refused: the bot plays the levels, it does not collect rewards by video.
  static const std::map<std::string, std::vector<std::string>, std::less<>> kRoutes = {
      {"WinPage", {"GiveUpBtn", "CloseBtn"}},
      {"SkinPage", {"ExitBtn"}},
      {"TreasurePage", {"CloseBtn", "NoButton"}},
      {"SignPage", {"CloseBtn"}},
      // Screens the bot itself never opens; the monkey leaves them this way.
      {"SignPanle", {"CloseBtn"}},
      {"QuitPage", {"BtnBack"}},
      {"LosePage", {"AgainBtn"}},
      {"ShopPage", {"HomeBtn"}},
      {"HousePage", {"BackBtn"}},
      // The notice that progress cannot be saved: read, and tapped away.
      {"AlertPanel", {"CancelButton", "ConfirmButton"}},
  };
  static const std::vector<std::string> kNone;
  const auto it = kRoutes.find(panelType);
  return it == kRoutes.end() ? kNone : it->second;
}

std::optional<engine::Vec2> ScreenClicker::TapPoint(engine::Scene& scene, engine::Button& control) {
  engine::RectTransform* rect = control.gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return std::nullopt;
  // Bottom-left, top-left, top-right, bottom-right.
  const std::array<engine::Vec2, 4> corners = rect->ScreenCorners();
  auto& ui = scene.System<engine::UiSystem>();
  const engine::Vec2 screen = scene.ScreenSize();
  for (const engine::Vec2& f : kTapFractions) {
    const engine::Vec2 bottom = glm::mix(corners[0], corners[3], f.x);
    const engine::Vec2 top = glm::mix(corners[1], corners[2], f.x);
    const engine::Vec2 point = glm::mix(bottom, top, f.y);
    // A control slid or scrolled off the screen cannot be touched there.
    if (point.x < 0.0f || point.y < 0.0f || point.x >= screen.x || point.y >= screen.y) continue;
    engine::Graphic* hit = ui.HitTest(point);
    if (hit && ControlAbove(hit->gameObject()) == &control) return point;
  }
  return std::nullopt;
}

engine::Button* ScreenClicker::Ready(engine::Scene& scene, engine::Button* control) {
  if (!control || !control->IsInteractable() || !TapPoint(scene, *control)) return nullptr;
  return control;
}

engine::Button* ScreenClicker::NextChest(engine::Scene& scene, TreasurePage& treasure) {
  // Only the keys of the visit are used; a tap with none left would ask for a video.
  if (treasure.keys <= 0) return nullptr;
  for (const auto& chest : treasure.chestItem) {
    if (!chest || chest->isChose || !chest->box || !chest->box->activeInHierarchy()) continue;
    if (engine::Button* box = Ready(scene, chest->BoxButton())) return box;
  }
  return nullptr;
}

engine::Button* ScreenClicker::NextControl(engine::Scene& scene, BasePanel& top) {
  if (auto* treasure = dynamic_cast<TreasurePage*>(&top)) {
    if (engine::Button* chest = NextChest(scene, *treasure)) return chest;
    // Chests still opening pay their prize first.
    if (treasure->onClickTimes < treasure->isOver) return nullptr;
  }
  for (const std::string& name : RouteOf(top.TypeName())) {
    engine::GameObject* object = top.gameObject().FindDeep(name);
    if (!object || !object->activeInHierarchy()) continue;
    if (engine::Button* control = Ready(scene, object->GetComponent<engine::Button>()))
      return control;
  }
  return nullptr;
}

void ScreenClicker::Step(engine::Scene& scene, BasePanel& top, double now) {
  if (!pointer_.Done()) {
    pointer_.Step(scene.input());
    return;
  }
  if (now < readyAt_) return;
  engine::Button* control = NextControl(scene, top);
  if (!control) return;
  const engine::Vec2 at = *TapPoint(scene, *control);
  pointer_.Press(at);
  pointer_.Release(at);
  pointer_.Step(scene.input());
  lastTapAt_ = now;
  lastTapped_ = std::string(top.TypeName()) + "/" + control->gameObject().name();
  readyAt_ = now + kPauseAfterTap;
}
