#pragma once

#include <functional>

namespace engine {
class CanvasGroup;
}  // namespace engine

// The way a result screen leaves while the lot behind it is rebuilt: the screen shows fully,
// lets the pointer through, and fades out over half a second; then `then` runs and the
// screen catches the pointer again for its next showing.
class PanelFade {
 public:
  static constexpr float kSeconds = 0.5f;

  static void FadeOutThen(engine::CanvasGroup& group, std::function<void()> then);
};
