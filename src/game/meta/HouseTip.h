#pragma once

#include <string>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
class IncomeCoolDown;

// The floating income tip over one house, seen through its children:
//   0  progress ring, an image filled by the part of the cool-down that has passed
//   1  profit label, the coins one collection pays
//   2  ready mark
//   3  prompt, a fading group whose text shows "建造" or the time still to wait
// The tip's own button and background image sit on its root.
class HouseTip {
 public:
  static constexpr float kPromptFadeSeconds = 3.0f;

  explicit HouseTip(engine::GameObject& tip) : tip_(tip) {}

  engine::Button* Button() const;
  engine::RectTransform* Rect() const;

  // Nothing built yet: only the prompt, reading "建造", at full opacity.
  void ShowUnbuilt() const;
  // A built house: its profit and how far its cool-down has come.
  void ShowIncome(int profit, const IncomeCoolDown& coolDown) const;
  // The ring is full: the coins can be collected.
  bool IsReady() const;
  // The profit label as it is drawn; null while the tip shows no profit.
  const engine::Text* ProfitLabel() const;
  // Shows the prompt with this text at full opacity and fades it out.
  void ShowRemaining(const std::string& text) const;

 private:
  engine::GameObject* Part(int child) const;
  void Show(int child, bool shown) const;
  void SetBackground(bool shown) const;
  void ShowPrompt(const std::string& text) const;
  void HidePrompt() const;

  engine::GameObject& tip_;
};
