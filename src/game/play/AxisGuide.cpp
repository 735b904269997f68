/*
 * Fades marks in and out by writing the alpha of their materials. Awake records each mark's own
 * alpha, end and kind. Show and Hide set flags, Update moves one shared level towards them, and
 * Apply writes the result to the marks.
 */
#include "game/play/AxisGuide.h"

#include <algorithm>

#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace {

const char* const kStopPrefix = "Stop";

}  // namespace

void AxisGuide::DeclareFields(engine::FieldSet& fields) {
  fields.Add("fadeSeconds", fadeSeconds);
}

void AxisGuide::Awake() {
  // Each mark keeps its own strength from the template; the fade scales it.
  for (engine::MeshRenderer* renderer :
       gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const engine::GameObject& mark = renderer->gameObject();
    marks_.push_back({renderer, renderer->material().color.a,
                      mark.transform().LocalPosition().x >= 0.0f,
                      mark.name().starts_with(kStopPrefix)});
  }
  Apply();
}

void AxisGuide::Show(bool frontBlocked, bool backBlocked) {
  shown_ = true;
  frontBlocked_ = frontBlocked;
  backBlocked_ = backBlocked;
  Apply();
}

// A blocked end wants its stop marks, a free end its other marks.
bool AxisGuide::Wanted(const Mark& mark) const {
  return mark.stop == (mark.front ? frontBlocked_ : backBlocked_);
}

void AxisGuide::Update() {
  const float target = shown_ ? 1.0f : 0.0f;
  if (level_ == target) return;
  // With fadeSeconds at 0.15, a frame of 0.03 seconds moves the level by 0.2. Zero or less
  // completes the fade in one frame.
  const float step = fadeSeconds > 0.0f ? scene().time().deltaTime / fadeSeconds : 1.0f;
  level_ = level_ < target ? std::min(target, level_ + step) : std::max(target, level_ - step);
  Apply();
}

void AxisGuide::Apply() {
  for (Mark& mark : marks_)
    if (engine::MeshRenderer* renderer = mark.renderer.get())
      renderer->material().color.a = Wanted(mark) ? mark.alpha * level_ : 0.0f;
}
