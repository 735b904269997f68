#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"

// The base of every screen: a component on the panel's root object, driven by UIManager.
//
//   operation   object shown   interactable
//   Awake       unchanged      unchanged     (creation set-up: name and canvasGroup)
//   OnEnter     yes            yes
//   OnPause     unchanged      no
//   OnResume    unchanged      yes
//   OnExit      no             no
//
// A subclass that overrides Awake calls BasePanel::Awake first. Panels that log their life
// cycle write name followed by "Enter", "Exit", "Pause" or "Resume" (LogLifeCycle).
class BasePanel : public engine::Component {
 public:
  ENGINE_COMPONENT(BasePanel)

  void Awake() override;

  virtual void OnEnter();
  virtual void OnPause();
  virtual void OnResume();
  virtual void OnExit();

  // The class name followed by ">>", as the life-cycle log lines begin.
  const std::string& PanelName() const { return name; }
  bool IsShown() const;
  bool IsInteractable() const;
  // The panel is closing itself: a fade or slide out, or a wait before it replaces itself.
  // Its routine ends it; nothing should come between.
  virtual bool IsClosing() const { return false; }

 protected:
  void LogLifeCycle(std::string_view step) const;

  engine::Ref<engine::CanvasGroup> canvasGroup;
  std::string name;

 private:
  // Each touches its target only when the value changes, so entering a panel that is
  // already shown does not re-run the object's enable hooks.
  void SetPanelActive(bool active);
  void SetPanelInteractable(bool interactable);
};
