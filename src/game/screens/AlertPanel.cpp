#include "game/screens/AlertPanel.h"

#include "engine/scene/FieldSet.h"
#include "game/ui/UIManager.h"

void AlertPanel::DeclareFields(engine::FieldSet& fields) {
  fields.Reference("alertText", alertText);
  fields.Reference("confirmButton", confirmButton);
  fields.Reference("cancelButton", cancelButton);
}

void AlertPanel::Awake() {
  BasePanel::Awake();
  Instance = this;
  if (cancelButton) cancelButton->onClick.AddListener([this] { ClosePanel(); });
}

void AlertPanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void AlertPanel::ShowAlert(std::function<void()> confirmAction, const std::string& showText) {
  if (alertText) alertText->text = showText;
  if (!confirmButton) return;
  confirmButton->onClick.RemoveAllListeners();
  if (confirmAction) confirmButton->onClick.AddListener(std::move(confirmAction));
}

void AlertPanel::ClosePanel() {
  if (UIManager::Instance) UIManager::Instance->BackToLastPanel();
}

void AlertPanel::OnEnter() {
  LogLifeCycle("Enter");
  BasePanel::OnEnter();
}

void AlertPanel::OnPause() {
  LogLifeCycle("Pause");
  BasePanel::OnPause();
}

void AlertPanel::OnResume() {
  LogLifeCycle("Resume");
  BasePanel::OnResume();
}

void AlertPanel::OnExit() {
  LogLifeCycle("Exit");
  BasePanel::OnExit();
}
