#pragma once

#include <deque>

#include "engine/base/Math.h"

namespace engine {
struct InputState;
}

// A short gesture of the one pointer, played one action per frame through the same input a
// player's touches arrive by: the game sees a press, then each move, then the release, in
// separate frames.
class PointerScript {
 public:
  void Press(engine::Vec2 at) { actions_.push_back({Kind::Press, at}); }
  void MoveTo(engine::Vec2 at) { actions_.push_back({Kind::Move, at}); }
  void Release(engine::Vec2 at) { actions_.push_back({Kind::Release, at}); }

  // Hands the next action to the pointer; call once before each frame.
  void Step(engine::InputState& input);
  bool Done() const { return actions_.empty(); }

 private:
  enum class Kind { Press, Move, Release };
  struct Action {
    Kind kind;
    engine::Vec2 at;
  };

  std::deque<Action> actions_;
};
