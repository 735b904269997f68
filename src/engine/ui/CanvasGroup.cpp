#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"

namespace engine {

void CanvasGroup::DeclareFields(FieldSet& fields) {
  fields.Add("alpha", alpha);
  fields.Add("interactable", interactable);
  fields.Add("blocksRaycasts", blocksRaycasts);
  fields.Add("ignoreParentGroups", ignoreParentGroups);
}

GroupState CanvasGroup::Apply(const GroupState& inherited) const {
  const GroupState base = ignoreParentGroups ? GroupState{} : inherited;
  // NaN compares false both ways; treat it as fully faded rather than passing it on.
  const float own = alpha >= 0.0f ? std::min(alpha, 1.0f) : 0.0f;
  return GroupState{base.alpha * own, base.interactable && interactable,
                    base.blocksRaycasts && blocksRaycasts};
}

GroupState CanvasGroup::ApplyGroupsOn(const GameObject& object, GroupState inherited) {
  // Walked directly rather than through GetComponents: the hit test calls this for every
  // widget and should not allocate.
  for (const auto& component : object.Components()) {
    const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
    if (group && group->enabled() && !group->IsDestroyed()) inherited = group->Apply(inherited);
  }
  return inherited;
}

GroupState CanvasGroup::Resolve(const GameObject& object) {
  std::vector<const GameObject*> chain;
  for (const GameObject* o = &object; o; o = o->Parent()) chain.push_back(o);
  GroupState state;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = ApplyGroupsOn(**it, state);
  return state;
}

}  // namespace engine
