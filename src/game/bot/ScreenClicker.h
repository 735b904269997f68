#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "game/bot/PointerScript.h"

namespace engine {
class Button;
class GameObject;
class Scene;
struct InputState;
}  // namespace engine

class BasePanel;
class TreasurePage;

// Taps through the screens between two levels as a player would: the win screen (refusing
// a theme offer, then on to the next level), the skin reward (closed once it can be), the
// treasure chests (one chest per key of the visit, then closed), and the daily sign-in page;
// and back out of every other screen (the quit, loss, shop, house and sign-in reward screens).
// Controls are found by the names the screens' templates give them, and each tap is a
// press and a release at a point where the control is the topmost widget.
class ScreenClicker {
 public:
  // Time the screen gets to answer a tap before the next one.
  static constexpr double kPauseAfterTap = 0.25;

  // Plays the tap under way, or starts one on the top panel's next control when the pause is
  // over and a control is ready; `now` is game time in seconds. Call once before each frame.
  void Step(engine::Scene& scene, BasePanel& top, double now);
  // When the last tap began, and on what.
  double LastTapAt() const { return lastTapAt_; }
  const std::string& LastTapped() const { return lastTapped_; }

  // The controls that lead a screen on, by the names in its template, in the order tried.
  static const std::vector<std::string>& RouteOf(std::string_view panelType);
  // The control to tap next on this panel, or null while none is ready.
  static engine::Button* NextControl(engine::Scene& scene, BasePanel& top);
  // A point inside the control, on the screen, where the topmost widget belongs to it, so a
  // tap there lands.
  static std::optional<engine::Vec2> TapPoint(engine::Scene& scene, engine::Button& control);

 private:
  static engine::Button* NextChest(engine::Scene& scene, TreasurePage& treasure);
  static engine::Button* Ready(engine::Scene& scene, engine::Button* control);

  PointerScript pointer_;
  double readyAt_ = 0.0;
  double lastTapAt_ = 0.0;
  std::string lastTapped_;
};
