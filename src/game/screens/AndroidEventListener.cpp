#include "game/screens/AndroidEventListener.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/resources/Template.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"
#include "game/screens/ScreenWidgets.h"
#include "game/ui/UIManager.h"

void AndroidEventListener::DeclareFields(engine::FieldSet& fields) {
  fields.Asset("hintLable", hintLableTemplate_);
}

void AndroidEventListener::Awake() {
  if (!hintLableTemplate_) return;
  engine::GameObject* canvas = scene().FindObject("Canvas");
  hintLable = hintLableTemplate_->Instantiate(scene(), canvas, true);
}

void AndroidEventListener::Update() {
  if (!scene().input().KeyPressed(engine::Key::Back)) return;
  // A screen on its way in or out closes itself; the key waits for it.
  if (UIManager::Instance && UIManager::Instance->InTransition()) return;
  if (UIManager::Instance && UIManager::Instance->BackToLastPanel()) return;
  mEscapeTimes += 1;
  ShowHint();
  engine::Log::Info(std::to_string(mEscapeTimes));
  StartRoutine(ResetTimes(), "ResetTimes");
  if (mEscapeTimes > 1) {
    scene().application().Quit(0);
    engine::Log::Info("Application.Quit");
  }
}

void AndroidEventListener::ShowHint() {
  if (!hintLable) return;
  hintLable->SetAsLastSibling();
  ScreenWidgets::SetActive(hintLable, true);
}

engine::Routine AndroidEventListener::ResetTimes() {
  co_await engine::WaitForSeconds{kSecondPressWindow};
  mEscapeTimes = 0;
  ScreenWidgets::SetActive(hintLable, false);
}
