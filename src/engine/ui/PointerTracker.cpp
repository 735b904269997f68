/*
 * Compares each frame's input with the held flag and last position kept from earlier calls, so
 * frames must be read once each and in order. Emit advances the last position with each step,
 * which makes every delta relative to the step before.
 */
#include "engine/ui/PointerTracker.h"

namespace engine {

void PointerTracker::Emit(PointerStep::Kind kind, Vec2 at, std::vector<PointerStep>& steps) {
  // A press starts afresh, since last_ still belongs to the previous gesture.
  const Vec2 delta = kind == PointerStep::Kind::Down ? Vec2(0.0f) : at - last_;
  // Releases need no share here: Read first emits a move to the release point, so their delta is
  // zero.
  if (kind == PointerStep::Kind::Move) frameDelta_ += delta;
  steps.push_back({kind, PointerEvent{at, press_, delta}});
  last_ = at;
}

std::vector<PointerStep> PointerTracker::Read(const InputState& input) {
  std::vector<PointerStep> steps;
  frameDelta_ = Vec2(0.0f);
  using Kind = PointerStep::Kind;

  // A new press ends the old gesture even when no release was reported.
  const bool gestureEnds = input.pointerReleased || !input.pointerHeld || input.pointerPressed;
  if (held_ && gestureEnds) {
    // When a new press follows in the same frame, the old release position is lost; the
    // gesture ends where it was last seen.
    const Vec2 at = input.pointerPressed ? last_ : input.pointerPosition;
    if (at != last_) Emit(Kind::Move, at, steps);
    Emit(Kind::Up, at, steps);
    held_ = false;
  }
  if (input.pointerPressed) {
    press_ = input.pressPosition;
    Emit(Kind::Down, press_, steps);
    held_ = true;
    if (input.pointerPosition != press_) Emit(Kind::Move, input.pointerPosition, steps);
    // A press at x 10 already let go at 14 gives a press at 10, a move of 4 and a release at 14.
    if (!input.pointerHeld) {
      Emit(Kind::Up, input.pointerPosition, steps);
      held_ = false;
    }
  } else if (held_ && input.pointerPosition != last_) {
    Emit(Kind::Move, input.pointerPosition, steps);
  }
  return steps;
}

}  // namespace engine
