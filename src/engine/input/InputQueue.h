#pragma once

#include <deque>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/InputState.h"

namespace engine {

// Pointer and key events as they arrive between frames (a browser delivers them whenever it
// likes), handed to each frame's input one step of the gesture at a time: a press and its
// release never land in the same frame, so a quick tap or flick is down for at least one
// frame, as the game sees every touch on the other platforms. Moves within a frame coalesce.
class InputQueue {
 public:
  void Press(Vec2 position) { events_.push_back({Kind::Press, position}); }
  void MoveTo(Vec2 position) { events_.push_back({Kind::Move, position}); }
  void Release(Vec2 position) { events_.push_back({Kind::Release, position}); }
  void PressKey(Key key) { keys_.push_back(key); }

  // Adds this frame's share of the queue to input (after input.BeginFrame): every key, and
  // the pointer events up to the first one that would follow a press or release already
  // given this frame; those wait for the next frame.
  void ApplyTo(InputState& input);
  bool Empty() const { return events_.empty() && keys_.empty(); }
  void Clear();

 private:
  enum class Kind { Press, Move, Release };
  struct Event {
    Kind kind;
    Vec2 position;
  };

  std::deque<Event> events_;
  std::vector<Key> keys_;
};

}  // namespace engine
