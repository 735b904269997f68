#include "game/play/Prop.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kWobbleDegrees = 5.0f;
constexpr float kWobbleSeconds = 0.2f;

// The angle comes back from a quaternion, so allow it a little noise.
bool IsUnturned(float yDegrees) {
  return std::abs(std::remainder(yDegrees, 360.0f)) < 0.01f;
}

}  // namespace

void Prop::DeclareFields(engine::FieldSet& fields) {
  fields.Add("canAnimation", canAnimation);
}

void Prop::Awake() {
  if (engine::GameObject* part = gameObject().Child(0))
    restRotation_ = part->transform().LocalRotation();
}

void Prop::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (!object.CompareTag("Car")) return;
  BeHit(transform().Position() - object.transform().Position());
}

void Prop::BeHit(const engine::Vec3& direction) {
  engine::GameObject* part = gameObject().Child(0);
  if (!canAnimation || !part) return;
  engine::Vec3 axis;
  if (std::abs(direction.z) > std::abs(direction.x))
    axis = {direction.z, 0.0f, 0.0f};
  else if (IsUnturned(transform().EulerAngles().y))
    axis = {direction.x, 0.0f, 0.0f};
  else
    axis = {0.0f, 0.0f, -direction.x};
  float length = glm::length(axis);
  // A car straight above or below gives no side to tip towards.
  if (!(length > 0.0f)) return;
  // A new knock starts its wobble from rest, so overlapping wobbles never leave it tilted.
  engine::Tweens::KillTarget(*part);
  part->transform().SetLocalRotation(restRotation_);
  engine::DoLocalRotate(part->transform(), axis / length * kWobbleDegrees, kWobbleSeconds)
      .SetRelative()
      .SetLoops(2, engine::LoopType::Yoyo);
}
