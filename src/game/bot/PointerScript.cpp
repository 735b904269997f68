#include "game/bot/PointerScript.h"

#include "engine/scene/InputState.h"

void PointerScript::Step(engine::InputState& input) {
  if (actions_.empty()) return;
  const Action action = actions_.front();
  actions_.pop_front();
  switch (action.kind) {
    case Kind::Press:
      input.Press(action.at);
      break;
    case Kind::Move:
      input.MoveTo(action.at);
      break;
    case Kind::Release:
      input.Release(action.at);
      break;
  }
}
