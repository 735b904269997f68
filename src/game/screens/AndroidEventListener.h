#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Template;
}  // namespace engine

// Another way to leave by the back key: a press closes the top panel; on the in-level screen
// alone it shows a hint, and a second press within a second quits.
//
// The game's scene does not carry it: the panel stack's own back-key check already opens the
// quit screen, and with both a single press would open the quit screen and close a screen in
// the same frame. A scene that wants this scheme instead nests "UI/Panel/BackKeyListener" and
// switches the panel stack's check off.
class AndroidEventListener : public engine::Component {
 public:
  ENGINE_COMPONENT(AndroidEventListener)
  void DeclareFields(engine::FieldSet& fields) override;
  void Awake() override;
  void Update() override;

  static constexpr float kSecondPressWindow = 1.0f;

  // The hint label, made from the template the field names when the component is created.
  engine::Ref<engine::GameObject> hintLable;
  // Presses counted on the in-level screen within the current second.
  int mEscapeTimes = 0;

 private:
  void ShowHint();
  engine::Routine ResetTimes();

  std::shared_ptr<engine::Template> hintLableTemplate_;
};
