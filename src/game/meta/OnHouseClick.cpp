#include "game/meta/OnHouseClick.h"

#include "engine/input/InputRouter.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/Scene.h"
#include "game/ui/UIManager.h"

void OnHouseClick::DeclareFields(engine::FieldSet& fields) {
  fields.Add("houseNum", houseNum);
}

void OnHouseClick::OnPointerDown(const engine::PointerEvent& /*event*/) {
  if (scene().System<engine::InputRouter>().IsPointerOverWidget()) return;
  if (UIManager::Instance) UIManager::Instance->ShowDown(houseNum);
}
