/*
 * An endless back-and-forth tween passes its offset to Apply, which adds just the change since the
 * previous call to the local scale.
 */
#include "game/screens/UIZoom.h"

#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

void UIZoom::DeclareFields(engine::FieldSet& fields) {
  fields.Add("value", value);
  fields.Add("time", time);
}

void UIZoom::Start() {
  engine::Ref<UIZoom> self(this);
  scene()
      .System<engine::Tweens>()
      .DoValue(0.0f, value, time,
               [self](float offset) {
                 if (self) self->Apply(offset);
               })
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetTarget(gameObject());
}

void UIZoom::Apply(float offset) {
  // With 0.04 already added, an offset of 0.06 adds 0.02; shrinking gives negative steps.
  const float step = offset - added_;
  added_ = offset;
  transform().SetLocalScale(transform().LocalScale() + engine::Vec3(step));
}
