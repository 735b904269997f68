#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

// Shows the player's coins on the in-level screen. Coins change in many places (rewards,
// videos, the shop, houses), so the label follows the saved balance itself: whenever it
// differs from what is shown, the label is rewritten.
class CoinBalance : public engine::Component {
 public:
  ENGINE_COMPONENT(CoinBalance)
  void DeclareFields(engine::FieldSet& fields) override;

  void OnEnable() override;
  void Update() override;

  engine::Ref<engine::Text> coinText;

  // The figure the label shows; -1 before the first refresh.
  int shown() const { return shown_; }

 private:
  void Refresh();

  int shown_ = -1;
};
