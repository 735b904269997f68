#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

// A confirmation dialog a scene may place itself; it has no panel type, so the panel stack
// never creates it. ShowAlert sets its question and what confirming does; showing it is up
// to the scene.
class AlertPanel : public BasePanel {
 public:
  ENGINE_COMPONENT(AlertPanel)
  void DeclareFields(engine::FieldSet& fields) override;
  void Awake() override;
  void OnDestroy() override;

  static inline AlertPanel* Instance = nullptr;

  engine::Ref<engine::Text> alertText;
  engine::Ref<engine::Button> confirmButton;
  engine::Ref<engine::Button> cancelButton;

  // The question, and confirmAction as the confirm control's only listener.
  void ShowAlert(std::function<void()> confirmAction, const std::string& showText);
  void ClosePanel();

  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;
};
