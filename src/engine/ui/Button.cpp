/*
 * Passes a click on the control to the listeners in onClick.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnClick() {
  onClick.Invoke();
}

}  // namespace engine
