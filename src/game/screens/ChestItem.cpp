#include "game/screens/ChestItem.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/FieldSet.h"
#include "engine/ui/Button.h"
#include "game/screens/ScreenWidgets.h"
#include "game/screens/TreasurePage.h"

void ChestItem::DeclareFields(engine::FieldSet& fields) {
  fields.Reference("box", box);
  fields.Reference("effect", effect);
  fields.Reference("coinBox", coinBox);
  fields.Reference("coin", coin);
  fields.Reference("cointext", cointext);
  fields.Reference("special", special);
  fields.Reference("specialImage", specialImage);
  fields.Reference("treasureView", treasureView);
}

void ChestItem::Awake() {
  if (engine::Button* control = BoxButton()) control->onClick.AddListener([this] { OnClick(); });
}

engine::Button* ChestItem::BoxButton() const {
  return box ? box->GetComponent<engine::Button>() : nullptr;
}

engine::Animation* ChestItem::Opening() const {
  return gameObject().GetComponent<engine::Animation>();
}

void ChestItem::OnClick() {
  TreasurePage* view = treasureView.get();
  if (!view) return;
  // One choice per chest: the control comes back only once the chest has opened.
  if (engine::Button* control = BoxButton()) control->interactable = false;
  if (!isChose && view->keys != 0)
    isChose = true;
  else
    view->AdBtn();
  view->Keys(view->keys);
  view->keys -= 1;
  view->isOver += 1;
  view->StartOpening(*this);
}

void ChestItem::ResetClosed() {
  isSpecial = false;
  opening = false;
  ScreenWidgets::SetActive(special, false);
  ScreenWidgets::SetActive(coin, false);
  ScreenWidgets::SetActive(coinBox, false);
  ScreenWidgets::SetActive(cointext, false);
  ScreenWidgets::SetActive(effect, false);
  ScreenWidgets::SetActive(box, true);
}

void ChestItem::HoldCoins(int amount) {
  coins = amount;
  ShowCoins(true);
  if (cointext) cointext->text = "+" + std::to_string(amount);
}

void ChestItem::ShowCoins(bool shown) {
  ScreenWidgets::SetActive(coin, shown);
  ScreenWidgets::SetActive(cointext, shown);
}

void ChestItem::ShowOpened() {
  ScreenWidgets::SetActive(box, false);
  if (engine::Button* control = BoxButton()) control->interactable = true;
  ScreenWidgets::SetActive(effect, true);
  ScreenWidgets::SetActive(coinBox, true);
}
