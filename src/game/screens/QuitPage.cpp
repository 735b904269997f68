#include "game/screens/QuitPage.h"

#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"
#include "game/bridge/AdControl.h"
#include "game/ui/UIManager.h"

void QuitPage::DeclareFields(engine::FieldSet& fields) {
  fields.Reference("btnBack", btnBack);
  fields.Reference("btnQuit", btnQuit);
}

void QuitPage::Awake() {
  BasePanel::Awake();
  if (btnBack) btnBack->onClick.AddListener([this] { Back(); });
  if (btnQuit) btnQuit->onClick.AddListener([this] { Quit(); });
}

void QuitPage::OnEnter() {
  BasePanel::OnEnter();
  LogLifeCycle("Enter");
  AdControl::ShowIntAd("exit_game");
  if (!soundsGiven) {
    soundsGiven = true;
    sounds.GiveTo(gameObject());
  }
}

void QuitPage::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
}

void QuitPage::Back() {
  if (UIManager::Instance) UIManager::Instance->LeavePanel(*this);
}

void QuitPage::Quit() {
  scene().application().Quit(0);
}
