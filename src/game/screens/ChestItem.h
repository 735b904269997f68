#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Animation;
class Button;
}  // namespace engine

class TreasurePage;

// One of the nine chests of the treasure screen. Its closed picture `box` is its control; the
// prize (coins, or a car on the skin chest) shows inside `coinBox` once it has opened.
class ChestItem : public engine::Component {
 public:
  ENGINE_COMPONENT(ChestItem)
  void DeclareFields(engine::FieldSet& fields) override;
  void Awake() override;

  engine::Ref<engine::GameObject> box;
  engine::Ref<engine::GameObject> effect;
  engine::Ref<engine::GameObject> coinBox;
  engine::Ref<engine::GameObject> coin;
  engine::Ref<engine::Text> cointext;
  engine::Ref<engine::GameObject> special;
  engine::Ref<engine::Image> specialImage;
  engine::Ref<TreasurePage> treasureView;

  int id = 0;
  int coins = 0;
  bool isSpecial = false;
  bool isSkin = false;
  bool isChose = false;
  // Chosen and not yet open: its prize is paid when the opening ends, even if the visit has
  // been closed meanwhile.
  bool opening = false;

  // The player chose this chest.
  void OnClick();

  // Closed again, holding nothing special.
  void ResetClosed();
  // A coin chest of this amount.
  void HoldCoins(int amount);
  // Shows or hides the coin picture and its amount.
  void ShowCoins(bool shown);
  // Opened: the closed picture gives way to the prize.
  void ShowOpened();
  // The control on `box`.
  engine::Button* BoxButton() const;
  // The chest's own opening animation.
  engine::Animation* Opening() const;
};
