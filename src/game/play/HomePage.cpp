#include "game/play/HomePage.h"

#include "engine/scene/FieldSet.h"

void HomePage::DeclareFields(engine::FieldSet& fields) {
  fields.Reference("reStartBtn", reStartBtn);
  fields.Reference("signBtn", signBtn);
  fields.Reference("shopBtn", shopBtn);
  fields.Reference("houseBtn", houseBtn);
  fields.Reference("adTipBtn", adTipBtn);
  fields.Reference("skipBtn", skipBtn);
  fields.Reference("imgTrans", imgTrans);
  fields.Reference("titleLevelNum", titleLevelNum);
}

void HomePage::OnEnter() {
  BasePanel::OnEnter();
  LogLifeCycle("Enter");
}

void HomePage::OnPause() {
  BasePanel::OnPause();
  LogLifeCycle("Pause");
}

void HomePage::OnResume() {
  BasePanel::OnResume();
  LogLifeCycle("Enter");
  LogLifeCycle("Resume");
}

void HomePage::OnExit() {
  BasePanel::OnExit();
  LogLifeCycle("Exit");
}

void HomePage::ShowExpressionImg(bool /*win*/, Car* /*car*/, engine::Vec3 /*direction*/) {
  // The drivers' faces are added with the in-level screen.
}

engine::Image* HomePage::GetExpressionTrans() {
  // The face pool is searched with the in-level screen's reactions.
  return nullptr;
}
