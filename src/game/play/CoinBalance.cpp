#include "game/play/CoinBalance.h"

#include <string>

#include "engine/scene/FieldSet.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"

void CoinBalance::DeclareFields(engine::FieldSet& fields) {
  fields.Reference("coinText", coinText);
}

void CoinBalance::OnEnable() {
  Refresh();
}

void CoinBalance::Update() {
  Refresh();
}

void CoinBalance::Refresh() {
  const GameManager* manager = GameManager::Instance;
  engine::Text* label = coinText.get();
  if (!manager || !label) return;
  const int coins = manager->data.Coin();
  if (coins == shown_) return;
  shown_ = coins;
  label->text = std::to_string(coins);
}
