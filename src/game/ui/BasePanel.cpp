/*
 * Turns the life-cycle calls into two switches: the active flag of the panel's object and the
 * interactable flag of its canvas group. Awake sets the group up, and while there is none the
 * interactable switch does nothing and IsInteractable answers false.
 */
#include "game/ui/BasePanel.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

void BasePanel::Awake() {
  name = std::string(TypeName()) + ">>";
  // Without a group the interactable flag would have nothing to act on; a panel always has one.
  engine::CanvasGroup* group = gameObject().GetComponent<engine::CanvasGroup>();
  if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
  canvasGroup = group;
}

void BasePanel::OnEnter() {
  SetPanelActive(true);
  SetPanelInteractable(true);
}

void BasePanel::OnPause() {
  SetPanelInteractable(false);
}

void BasePanel::OnResume() {
  SetPanelInteractable(true);
}

// Both switches go off here, so OnEnter has to turn both on again when the panel is reused.
void BasePanel::OnExit() {
  SetPanelActive(false);
  SetPanelInteractable(false);
}

bool BasePanel::IsShown() const {
  return gameObject().activeSelf();
}

bool BasePanel::IsInteractable() const {
  return canvasGroup && canvasGroup->interactable;
}

void BasePanel::LogLifeCycle(std::string_view step) const {
  engine::Log::Info(name + std::string(step));
}

void BasePanel::SetPanelActive(bool active) {
  if (gameObject().activeSelf() != active) gameObject().SetActive(active);
}

void BasePanel::SetPanelInteractable(bool interactable) {
  if (canvasGroup && canvasGroup->interactable != interactable)
    canvasGroup->interactable = interactable;
}
