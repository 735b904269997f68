/*
 * Connects a component to its owner and scene, and turns state changes into hook calls. SetEnabled
 * runs OnEnable and OnDisable alternately by tracking the last one in enableCalled_. Routine calls
 * go to the scene's shared routine store, keyed by this component.
 */
#include "engine/scene/Component.h"

#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Component::~Component() {
  EndLife();
}

Transform& Component::transform() const {
  return owner_->transform();
}
Scene& Component::scene() const {
  return owner_->scene();
}

void Component::DeclareFields(FieldSet& /*fields*/) {}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake, or under an inactive object, only the flag is stored and no hook runs.
  if (!awoken_ || destroyed_ || !owner_->activeInHierarchy()) return;
  if (enabled && !enableCalled_) {
    // Set before the hook, so a SetEnabled(false) made inside OnEnable still reaches OnDisable.
    enableCalled_ = true;
    OnEnable();
  } else if (!enabled && enableCalled_) {
    enableCalled_ = false;
    OnDisable();
  }
}

void Component::StartRoutine(Routine routine, std::string name) {
  // An inactive object cannot run routines; the routine is dropped, as it would be stopped
  // on the next frame anyway.
  if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return;
  Scene& s = scene();
  s.routines().Start(*this, std::move(routine), std::move(name), s.time().time,
                     s.time().frameCount);
}

void Component::StopRoutine(std::string_view name) {
  if (owner_) scene().routines().Stop(*this, name);
}

void Component::StopAllRoutines() {
  if (owner_) scene().routines().StopAll(*this);
}

}  // namespace engine
