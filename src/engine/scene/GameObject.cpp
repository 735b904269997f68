/*
 * Maintains a tree in which each parent owns its children, and tells the scene when a part of it
 * starts or stops being active. Each object caches activeInHierarchy_, which SetActive and
 * SetParent refresh down the subtree before they call the scene, so hooks see the new state. The
 * scene is told only about objects under its root; elsewhere just the flags change.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this, scene.TransformRevisionCounter()) {}

GameObject::~GameObject() {
  EndLife();
  // Children are destroyed before this object's own components, and both while its name and
  // transform still exist.
  children_.clear();
  components_.clear();
}

bool GameObject::IsLive() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  // A tree that hangs under no scene root ends at its own top object, so it is not live.
  return o == &scene_.Root();
}

GameObject* GameObject::Child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

int GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int from = SiblingIndex();
  // The index is the final position, clamped to the list. Moving A to 2 in A B C D first leaves B
  // C D, then gives B C A D.
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(self));
}

void GameObject::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

// Requires a parent. The caller receives ownership, so dropping the result destroys the object.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  ++scene_.TransformRevisionCounter();
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& c) { return c.get() == this; });
  // Ownership is taken out first, so the erase removes an empty pointer and not this object.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void GameObject::AttachTo(GameObject& parent, std::unique_ptr<GameObject> self, int index) {
  ++scene_.TransformRevisionCounter();
  parent_ = &parent;
  auto& siblings = parent.children_;
  if (index < 0 || index > static_cast<int>(siblings.size())) index = siblings.size();
  siblings.insert(siblings.begin() + index, std::move(self));
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  GameObject& target = parent ? *parent : scene_.Root();
  // Moving under itself or a descendant would make a cycle of owners cut off from the root.
  if (&target == parent_ || &target == this || IsAncestorOf(target)) return;
  // World values depend on the parent chain, so they are read before detaching.
  const Vec3 position = transform_.Position();
  const Quat rotation = transform_.Rotation();
  const Vec3 scale = transform_.LossyScale();
  const bool wasLive = IsLive();
  const bool wasActive = activeInHierarchy_;
  std::unique_ptr<GameObject> self =
      parent_ ? DetachFromParent() : std::unique_ptr<GameObject>(nullptr);
  if (!self) return;  // only the scene's own objects can move
  AttachTo(target, std::move(self), -1);
  if (worldPositionStays) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
    const Vec3 parentScale = target.transform_.LossyScale();
    // World scale 6 under a parent of scale 2 becomes local scale 3; the tiny lower bound avoids
    // division by a zero scale.
    transform_.SetLocalScale(scale / glm::max(parentScale, Vec3(1e-12f)));
  }
  RefreshActiveInHierarchy(target.activeInHierarchy_);
  const bool isLive = IsLive();
  // Moving between two active live parents calls neither function, so no hooks run again.
  if (isLive && activeInHierarchy_ && (!wasActive || !wasLive)) scene_.ActivateTree(*this);
  if (wasLive && wasActive && (!activeInHierarchy_ || !isLive)) scene_.DeactivateTree(*this);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = activeSelf_ && parentActive;
  for (auto& child : children_) child->RefreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = activeInHierarchy_;
  activeSelf_ = active;
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  if (!IsLive() || wasActive == activeInHierarchy_) return;
  if (activeInHierarchy_)
    scene_.ActivateTree(*this);
  else
    scene_.DeactivateTree(*this);
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts and "." are skipped, so "Body//Fx" equals "Body/Fx". Going up with ".." past the
    // top ends the search with null.
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      current = current->parent_;
      continue;
    }
    const GameObject* next = nullptr;
    for (const auto& child : current->children_)
      if (child->name_ == part && !child->destroyed_) {
        next = child.get();
        break;
      }
    current = next;
  }
  return const_cast<GameObject*>(current);
}

GameObject* GameObject::FindDeep(std::string_view name) {
  if (name_ == name && !destroyed_) return this;
  for (auto& child : children_)
    if (GameObject* found = child->FindDeep(name)) return found;
  return nullptr;
}

bool GameObject::IsAncestorOf(const GameObject& other) const {
  for (const GameObject* o = other.parent_; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

std::string GameObject::PathFrom(const GameObject* ancestor) const {
  // The ancestor adds no name of its own: Fx under Body under the ancestor gives "Body/Fx".
  // Without that ancestor in the chain, the topmost object is left out instead.
  if (this == ancestor || !parent_) return "";
  const std::string up = parent_->PathFrom(ancestor);
  return up.empty() ? name_ : up + "/" + name_;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  // Set before the scene wakes the component, whose hooks may use its owner.
  component->owner_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  if (activeInHierarchy_ && IsLive()) scene_.OnComponentAwake(*raw);
  return raw;
}

}  // namespace engine
