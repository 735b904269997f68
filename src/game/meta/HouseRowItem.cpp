#include "game/meta/HouseRowItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void HouseRowItem::SetActive(bool active) const {
  slot_.SetActive(active);
}

void HouseRowItem::Show(Path path, bool shown) const {
  if (engine::GameObject* part = At(path)) part->SetActive(shown);
}

void HouseRowItem::SetLabel(Path path, const std::string& text) const {
  engine::GameObject* part = At(path);
  if (auto* label = part ? part->GetComponentInChildren<engine::Text>(true) : nullptr)
    label->text = text;
}

const engine::Text* HouseRowItem::ShownLabel(Path path) const {
  engine::GameObject* part = At(path);
  if (!part || !part->activeInHierarchy()) return nullptr;
  return part->GetComponentInChildren<engine::Text>(true);
}

void HouseRowItem::SetFill(Path path, float amount) const {
  engine::GameObject* part = At(path);
  if (auto* image = part ? part->GetComponent<engine::Image>() : nullptr) {
    // A template cannot name an image's type (that key names the component), so a picture
    // used as a bar becomes a filled one here.
    image->type = engine::ImageType::Filled;
    image->SetFillAmount(amount);
  }
}

void HouseRowItem::SetPicture(Path path, const std::shared_ptr<engine::Sprite>& sprite) const {
  engine::GameObject* part = At(path);
  if (auto* image = part ? part->GetComponent<engine::Image>() : nullptr) image->sprite = sprite;
}

void HouseRowItem::BindButton(Path path, std::function<void()> onClick, bool interactable) const {
  engine::GameObject* part = At(path);
  auto* button = part ? part->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(std::move(onClick));
  button->interactable = interactable;
}

engine::GameObject* HouseRowItem::At(Path path) const {
  engine::GameObject* part = &slot_;
  for (int child : path) {
    if (!part || child < 0) return nullptr;
    part = part->Child(static_cast<size_t>(child));
  }
  return part;
}
