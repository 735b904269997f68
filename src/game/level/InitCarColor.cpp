#include "game/level/InitCarColor.h"

#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/core/GameManager.h"

void InitCarColor::DeclareFields(engine::FieldSet& fields) {
  fields.Add("carSkinNum", carSkinNum);
}

bool InitCarColor::SkinIsTinted(int skin) const {
  return skin >= 0 && skin < static_cast<int>(carSkinNum.size()) && carSkinNum[skin] != 0;
}

void InitCarColor::Awake() {
  meshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
  const GameManager* manager = GameManager::Instance;
  if (!manager || !meshRenderer || !SkinIsTinted(manager->data.NowCar())) return;
  const std::vector<engine::Color>& palette = manager->carColors;
  if (palette.empty()) return;
  const int pick = scene().random().Range(0, static_cast<int>(palette.size()));
  meshRenderer->material().color = palette[pick];
}
