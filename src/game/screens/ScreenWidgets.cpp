#include "game/screens/ScreenWidgets.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ScreenWidgets::SetActive(engine::GameObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

void ScreenWidgets::SetActive(engine::GameObject* root, std::string_view path, bool active) {
  if (root) SetActive(root->Find(path), active);
}

void ScreenWidgets::SetText(engine::GameObject* root, std::string_view path,
                            const std::string& text) {
  if (auto* label = Find<engine::Text>(root, path)) label->text = text;
}

void ScreenWidgets::SetSprite(engine::Image* image, const std::string& resource) {
  if (!image) return;
  auto sprite = image->scene().System<engine::Resources>().LoadSprite(resource);
  if (sprite) image->sprite = std::move(sprite);
}

void ScreenWidgets::MakeFillBar(engine::Image* image) {
  if (image) image->type = engine::ImageType::Filled;
}
