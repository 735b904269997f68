#include "game/meta/HouseTip.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/IncomeCoolDown.h"
#include "game/ui/UiText.h"

namespace {

constexpr int kRing = 0;
constexpr int kProfit = 1;
constexpr int kReady = 2;
constexpr int kPrompt = 3;

void SetLabel(engine::GameObject* holder, const std::string& text) {
  if (!holder) return;
  if (auto* label = holder->GetComponentInChildren<engine::Text>(true)) label->text = text;
}

}  // namespace

engine::Button* HouseTip::Button() const {
  return tip_.GetComponent<engine::Button>();
}

engine::RectTransform* HouseTip::Rect() const {
  return tip_.GetComponent<engine::RectTransform>();
}

void HouseTip::ShowUnbuilt() const {
  tip_.SetActive(true);
  SetBackground(false);
  Show(kRing, false);
  Show(kProfit, false);
  Show(kReady, false);
  ShowPrompt(UiText::Get(tip_.scene(), "house.build"));
}

void HouseTip::ShowIncome(int profit, const IncomeCoolDown& coolDown) const {
  tip_.SetActive(true);
  SetBackground(true);
  Show(kRing, true);
  Show(kProfit, true);
  SetLabel(Part(kProfit), std::to_string(profit));
  if (engine::GameObject* ring = Part(kRing))
    if (auto* fill = ring->GetComponent<engine::Image>()) {
      // A template cannot name an image's type (that key names the component).
      fill->type = engine::ImageType::Filled;
      fill->SetFillAmount(coolDown.Fill());
    }
  Show(kReady, coolDown.IsReady());
  HidePrompt();
}

bool HouseTip::IsReady() const {
  engine::GameObject* ring = Part(kRing);
  auto* fill = ring ? ring->GetComponent<engine::Image>() : nullptr;
  return fill && fill->fillAmount >= 1.0f;
}

const engine::Text* HouseTip::ProfitLabel() const {
  engine::GameObject* profit = Part(kProfit);
  if (!profit || !profit->activeInHierarchy()) return nullptr;
  return profit->GetComponentInChildren<engine::Text>(true);
}

void HouseTip::ShowRemaining(const std::string& text) const {
  ShowPrompt(text);
  engine::GameObject* prompt = Part(kPrompt);
  auto* group = prompt ? prompt->GetComponent<engine::CanvasGroup>() : nullptr;
  if (!group) return;
  engine::Ref<engine::GameObject> fading(prompt);
  // Eased in, the time stays readable for most of the fade and goes at its end; eased out
  // it was faint within a moment.
  engine::DoFade(*group, 0.0f, kPromptFadeSeconds)
      .SetEase(engine::Ease::InQuad)
      .OnComplete([fading] {
        if (fading) fading->SetActive(false);
      });
}

engine::GameObject* HouseTip::Part(int child) const {
  return tip_.Child(static_cast<size_t>(child));
}

void HouseTip::Show(int child, bool shown) const {
  if (engine::GameObject* part = Part(child)) part->SetActive(shown);
}

void HouseTip::SetBackground(bool shown) const {
  if (auto* background = tip_.GetComponent<engine::Image>()) background->SetEnabled(shown);
}

void HouseTip::ShowPrompt(const std::string& text) const {
  engine::GameObject* prompt = Part(kPrompt);
  if (!prompt) return;
  // A fade still running from an earlier tap would hide the new text when it ends.
  engine::Tweens::KillTarget(*prompt);
  prompt->SetActive(true);
  if (auto* group = prompt->GetComponent<engine::CanvasGroup>()) group->alpha = 1.0f;
  SetLabel(prompt, text);
}

void HouseTip::HidePrompt() const {
  engine::GameObject* prompt = Part(kPrompt);
  if (!prompt) return;
  engine::Tweens::KillTarget(*prompt);
  prompt->SetActive(false);
}
