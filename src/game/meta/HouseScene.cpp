#include "game/meta/HouseScene.h"

#include <algorithm>

#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/HouseData.h"

namespace {

// What the root of a house holds, by child position.
constexpr size_t kStagesChild = 0;
constexpr size_t kSideItemsChild = 1;
constexpr size_t kUnbuiltChild = 2;
constexpr const char* kAnnexHolder = "max";

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void HouseScene::DeclareFields(engine::FieldSet& fields) {
  fields.ReferenceList("trans", trans);
}

void HouseScene::Awake() {
  Instance = this;
}

void HouseScene::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void HouseScene::UpdateHouse() {
  if (GameManager::Instance) UpdateHouse(GameManager::Instance->houseData);
}

void HouseScene::UpdateHouse(const HouseData& houseData) {
  const size_t houses = std::min(trans.size(), houseData.hDatas.size());
  for (size_t i = 0; i < houses; ++i)
    if (engine::GameObject* root = trans[i].get()) ShowHouse(*root, houseData.hDatas[i]);
}

void HouseScene::ShowHouse(engine::GameObject& root, const HData& saved) {
  Show(root.Child(kUnbuiltChild), saved.houseLevelNum < 0);
  if (engine::GameObject* stages = root.Child(kStagesChild))
    ShowStages(*stages, saved.houseLevelNum);
  engine::GameObject* sideItems = root.Child(kSideItemsChild);
  if (!sideItems) return;
  engine::GameObject* annex = sideItems->Find(kAnnexHolder);
  if (annex) ShowAnnex(*annex, saved.houseTwoNum);
  // The side-item models are the children before the annex holder.
  const size_t sideModels =
      annex ? static_cast<size_t>(annex->SiblingIndex()) : sideItems->ChildCount();
  ShowSideItems(*sideItems, sideModels, saved.otherNum);
}

void HouseScene::ShowStages(engine::GameObject& stages, int built) {
  for (size_t k = 0; k < stages.ChildCount(); ++k)
    Show(stages.Child(k), static_cast<int>(k) == built);
}

void HouseScene::ShowAnnex(engine::GameObject& annex, int lastBought) {
  // Annex stages stay once bought, so every stage up to the last one bought is shown.
  for (size_t k = 0; k < annex.ChildCount(); ++k)
    Show(annex.Child(k), static_cast<int>(k) <= lastBought);
}

void HouseScene::ShowSideItems(engine::GameObject& sideItems, size_t models,
                               const std::vector<bool>& owned) {
  for (size_t k = 0; k < models; ++k) Show(sideItems.Child(k), k < owned.size() && owned[k]);
}
