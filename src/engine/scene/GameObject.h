#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// A node of the scene graph: a name, a tag, an active flag, a transform, owned components
// and ordered, owned children.
class GameObject : public Trackable {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  Scene& scene() const { return scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Destruction was requested; the object goes at the end of the frame.
  bool IsDestroyed() const { return destroyed_; }

  // Hierarchy.
  GameObject* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  GameObject* Child(size_t index) const;
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // Moves this object under a new parent (nullptr: the scene root). With worldPositionStays
  // the world placement is kept, otherwise the local values are.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  // A descendant by relative path of names ("Body/Fx"); "" is this object.
  GameObject* Find(std::string_view path) const;
  // The first descendant (depth first, this object included) with this name.
  GameObject* FindDeep(std::string_view name);
  bool IsAncestorOf(const GameObject& other) const;
  std::string PathFrom(const GameObject* ancestor) const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* AddComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->IsDestroyed()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) found.push_back(t);
    return found;
  }
  // Depth first, this object first. Inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren<T>(found, includeInactive);
    return found;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

 private:
  friend class Scene;

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (const auto& child : children_) child->CollectInChildren<T>(found, includeInactive);
  }

  // Attached to the live scene (under the scene root): components wake as they activate.
  bool IsLive() const;
  void RefreshActiveInHierarchy(bool parentActive);
  std::unique_ptr<GameObject> DetachFromParent();
  void AttachTo(GameObject& parent, std::unique_ptr<GameObject> self, int index);

  Scene& scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine
