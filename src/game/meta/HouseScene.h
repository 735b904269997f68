#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
class HData;
class HouseData;

// The 3D scene of the four houses, beside the lot. Each root in trans holds three children:
//   0  the five house-stage models, child k for stage k; at most one is shown
//   1  the side-item models, child k for side item k, then "max" with the annex-stage models
//   2  the marker of an unbuilt house
// The scene is scaled to 0 while other screens are shown; its camera rig is "SheXiangJi".
class HouseScene : public engine::Component {
 public:
  ENGINE_COMPONENT(HouseScene)
  void DeclareFields(engine::FieldSet& fields) override;

  static inline HouseScene* Instance = nullptr;

  // The root of house i at index i.
  std::vector<engine::Ref<engine::GameObject>> trans;

  void Awake() override;
  void OnDestroy() override;

  // Shows the models that match the saved progress of every house.
  void UpdateHouse();
  void UpdateHouse(const HouseData& houseData);

 private:
  static void ShowHouse(engine::GameObject& root, const HData& saved);
  static void ShowStages(engine::GameObject& stages, int built);
  static void ShowAnnex(engine::GameObject& annex, int lastBought);
  static void ShowSideItems(engine::GameObject& sideItems, size_t models,
                            const std::vector<bool>& owned);
};
