/*
 * Folds platform events into per-frame input: BeginFrame clears the one-frame flags and keys,
 * while held state and positions carry over.
 */
#include "engine/scene/InputState.h"

#include <algorithm>

namespace engine {

bool InputState::KeyPressed(Key key) const {
  return std::find(keysPressed.begin(), keysPressed.end(), key) != keysPressed.end();
}

void InputState::BeginFrame() {
  pointerPressed = false;
  pointerReleased = false;
  keysPressed.clear();
}

void InputState::Press(Vec2 position) {
  pointerHeld = true;
  pointerPressed = true;
  pointerPosition = position;
  pressPosition = position;
}

void InputState::MoveTo(Vec2 position) {
  pointerPosition = position;
}

void InputState::Release(Vec2 position) {
  pointerPosition = position;
  // A release with no press before it moves the pointer but is not reported.
  if (pointerHeld) pointerReleased = true;
  pointerHeld = false;
}

}  // namespace engine
