#include "engine/input/InputQueue.h"

namespace engine {

void InputQueue::ApplyTo(InputState& input) {
  for (Key key : keys_) input.PressKey(key);
  keys_.clear();
  bool pressedOrReleased = false;
  while (!events_.empty() && !pressedOrReleased) {
    const Event event = events_.front();
    events_.pop_front();
    switch (event.kind) {
      case Kind::Press:
        input.Press(event.position);
        pressedOrReleased = true;
        break;
      case Kind::Move:
        input.MoveTo(event.position);
        break;
      case Kind::Release:
        input.Release(event.position);
        pressedOrReleased = true;
        break;
    }
  }
}

void InputQueue::Clear() {
  events_.clear();
  keys_.clear();
}

}  // namespace engine
