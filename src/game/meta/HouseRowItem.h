#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Text;
struct Sprite;
}  // namespace engine

// One build row slot of the building drawer, reached by child positions: {4, 2, 1} is the
// second child of the third child of the slot's fifth child. What each child is depends on the
// kind of row (house stages, annex stages or a side item); the house page knows the layouts.
class HouseRowItem {
 public:
  using Path = std::initializer_list<int>;

  explicit HouseRowItem(engine::GameObject& slot) : slot_(slot) {}

  void SetActive(bool active) const;
  void Show(Path path, bool shown) const;
  // The first text at or below the child.
  void SetLabel(Path path, const std::string& text) const;
  // That text while the child is shown, else null.
  const engine::Text* ShownLabel(Path path) const;
  // The image on the child.
  void SetFill(Path path, float amount) const;
  void SetPicture(Path path, const std::shared_ptr<engine::Sprite>& sprite) const;
  // Replaces every click listener of the button on the child with onClick.
  void BindButton(Path path, std::function<void()> onClick, bool interactable = true) const;

 private:
  engine::GameObject* At(Path path) const;

  engine::GameObject& slot_;
};
