#pragma once

#include "engine/scene/Component.h"

namespace engine {

// What the groups above a widget add up to.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Fades and locks a whole branch of widgets. Effective values are inherited down the tree:
// alpha multiplies, a group that is not interactable makes every control below it
// non-interactable, and a group that does not block raycasts lets the pointer pass through
// everything below it. A group with ignoreParentGroups starts afresh from its own values.
// A widget faded to alpha 0 still catches the pointer unless its group stops blocking.
class CanvasGroup final : public Component {
 public:
  ENGINE_COMPONENT(CanvasGroup)
  void DeclareFields(FieldSet& fields) override;

  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // This group's effect on the state inherited from above.
  GroupState Apply(const GroupState& inherited) const;
  // The groups on one object applied to an inherited state (disabled groups do nothing).
  static GroupState ApplyGroupsOn(const GameObject& object, GroupState inherited);
  // The effective state at an object: every group on it and above it.
  static GroupState Resolve(const GameObject& object);
};

}  // namespace engine
