#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;
class FieldSet;
class GameObject;
class Scene;
class Transform;

// What a pointer handler is told: positions in screen pixels, origin at the bottom left.
struct PointerEvent {
  Vec2 position{0.0f};
  Vec2 pressPosition{0.0f};
  Vec2 delta{0.0f};
};

// A behaviour attached to a game object. The scene calls the virtual hooks in its frame
// order; a component never outlives its object.
class Component : public Trackable {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }

  // Serialized fields, filled by name from templates and the scene file.
  virtual void DeclareFields(FieldSet& fields);
  // The name templates use for this component type.
  virtual std::string_view TypeName() const { return "Component"; }

  // Life cycle, in the order the scene calls them. The base versions of the three per-frame
  // hooks tell the scene that this type does not use them, so it stops calling them; an
  // override must not call the base version.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { unusedHooks_ |= kFixedUpdateHook; }
  virtual void Update() { unusedHooks_ |= kUpdateHook; }
  virtual void LateUpdate() { unusedHooks_ |= kLateUpdateHook; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics contacts: once on the first step of an overlap, then once per further step. As
  // with the per-frame hooks, the base versions tell the physics step that this type does not
  // use them, and an override must not call the base version.
  virtual void OnTriggerEnter(Collider& /*other*/) { unusedHooks_ |= kTriggerEnterHook; }
  virtual void OnTriggerStay(Collider& /*other*/) { unusedHooks_ |= kTriggerStayHook; }
  // Whether a contact's first step (`entering`) or a further one may reach an override.
  bool MayHandleContact(bool entering) const {
    return !(unusedHooks_ & (entering ? kTriggerEnterHook : kTriggerStayHook));
  }

  // Pointer events routed to the collider on this object (or to a widget under it).
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}

  // Routines: timed sequences that belong to this component. They stop when the object is
  // deactivated or destroyed. The routine runs at once up to its first wait.
  void StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

 private:
  friend class GameObject;
  friend class Scene;

  static constexpr uint8_t kFixedUpdateHook = 1;
  static constexpr uint8_t kUpdateHook = 2;
  static constexpr uint8_t kLateUpdateHook = 4;
  static constexpr uint8_t kTriggerEnterHook = 8;
  static constexpr uint8_t kTriggerStayHook = 16;

  GameObject* owner_ = nullptr;
  uint8_t unusedHooks_ = 0;  // per-frame and contact hooks whose base version ran
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyed_ = false;     // destruction requested
};

// Convenience for component classes: gives the template name.
#define ENGINE_COMPONENT(Type)                 \
  std::string_view TypeName() const override { \
    return #Type;                              \
  }

}  // namespace engine
