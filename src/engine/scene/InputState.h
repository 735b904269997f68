#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class Key { Back, T, F11, Space, Enter };

// The one tracked pointer (touch or mouse) and the keys of this frame, filled by the
// platform before each frame. Positions are screen pixels, origin at the bottom left.
struct InputState {
  bool pointerHeld = false;
  bool pointerPressed = false;   // went down this frame
  bool pointerReleased = false;  // went up this frame
  Vec2 pointerPosition{0.0f};
  Vec2 pressPosition{0.0f};
  std::vector<Key> keysPressed;  // went down this frame
  bool multiTouchEnabled = true;

  bool KeyPressed(Key key) const;
  int TouchCount() const { return pointerHeld ? 1 : 0; }

  // Called by the platform at the start of a frame, before it adds this frame's events.
  void BeginFrame();
  void Press(Vec2 position);
  void MoveTo(Vec2 position);
  void Release(Vec2 position);
  void PressKey(Key key) { keysPressed.push_back(key); }
};

}  // namespace engine
