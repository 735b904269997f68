#include "game/play/TipManager.h"

#include "engine/scene/Scene.h"

void TipManager::Awake() {
  Instance = this;
}

void TipManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void TipManager::Update() {
  // Development shortcut: a hint without the video.
  if (!scene().input().KeyPressed(engine::Key::T)) return;
  istip = true;
  istipOver = false;
  HandleCarTip();
}

void TipManager::isTip(bool value) {
  istip = value;
  if (!value) return;
  istipOver = false;
  HandleCarTip();
}

void TipManager::isTipOver(bool value) {
  istipOver = value;
  if (!value && istip) HandleCarTip();
}

void TipManager::HandleCarTip() {
  if (!istip) return;
  // The two searches for the car to hint and the hand that shows it come with the hints.
}
