#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/Camera.h"

namespace engine {

Scene::Scene()
    : root_(std::make_unique<GameObject>(*this, "")), clock_(std::make_shared<SystemClock>()) {}

Scene::~Scene() {
  // Every component hears OnDisable and OnDestroy while the whole tree and the systems still
  // exist, so scene services can let go of their static instances. Then the systems go, as
  // they may refer to components, and the tree is deleted.
  CallDestroy(*root_);
  systems_.clear();
  root_.reset();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  GameObject& target = parent ? *parent : *root_;
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  raw->AttachTo(target, std::move(object), -1);
  raw->RefreshActiveInHierarchy(target.activeInHierarchy());
  return *raw;
}

std::unique_ptr<GameObject> Scene::CreateDetached(std::string name) {
  return std::make_unique<GameObject>(*this, std::move(name));
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object, GameObject* parent, bool keepLocal) {
  GameObject& target = parent ? *parent : *root_;
  GameObject* raw = object.get();
  const Vec3 position = raw->transform().LocalPosition();
  const Quat rotation = raw->transform().LocalRotation();
  raw->AttachTo(target, std::move(object), -1);
  if (!keepLocal) {
    raw->transform().SetPosition(position);
    raw->transform().SetRotation(rotation);
  }
  raw->RefreshActiveInHierarchy(target.activeInHierarchy());
  if (raw->activeInHierarchy() && raw->IsLive()) ActivateTree(*raw);
  return *raw;
}

void Scene::OnComponentAwake(Component& c) {
  if (c.awoken_) return;
  c.awoken_ = true;
  behaviours_.emplace_back(&c);
  fixedUpdaters_.emplace_back(&c);
  updaters_.emplace_back(&c);
  lateUpdaters_.emplace_back(&c);
  pendingStart_.emplace_back(&c);
  c.Awake();
  if (c.enabled_ && !c.enableCalled_ && !c.destroyed_ && c.owner_->activeInHierarchy()) {
    c.enableCalled_ = true;
    c.OnEnable();
  }
}

void Scene::ActivateTree(GameObject& object) {
  if (!object.activeInHierarchy() || object.IsDestroyed()) return;
  Ref<GameObject> guard(&object);
  for (size_t i = 0; i < object.components_.size() && guard; ++i) {
    Component& c = *object.components_[i];
    if (c.destroyed_) continue;
    if (!c.awoken_) {
      OnComponentAwake(c);
    } else if (c.enabled_ && !c.enableCalled_ && object.activeInHierarchy()) {
      c.enableCalled_ = true;
      c.OnEnable();
    }
  }
  for (size_t i = 0; guard && i < object.children_.size(); ++i) ActivateTree(*object.children_[i]);
}

void Scene::DeactivateTree(GameObject& object) {
  for (auto& c : object.components_) {
    routines_.StopAll(*c);
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      c->OnDisable();
    }
  }
  for (size_t i = 0; i < object.children_.size(); ++i) DeactivateTree(*object.children_[i]);
}

void Scene::Destroy(GameObject& object) {
  if (object.destroyed_ || &object == root_.get()) return;
  object.destroyed_ = true;
  ++transformRevision_;
  destroyQueue_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  destroyComponentQueue_.emplace_back(&component);
}

void Scene::CallDestroy(GameObject& object) {
  for (auto& child : object.children_) CallDestroy(*child);
  for (auto& c : object.components_) {
    routines_.StopAll(*c);
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
  }
}

void Scene::DestroyNow(GameObject& object) {
  CallDestroy(object);
  if (object.parent_) {
    std::unique_ptr<GameObject> doomed = object.DetachFromParent();
    doomed.reset();
  }
}

void Scene::FlushDestroyed() {
  while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
    auto components = std::move(destroyComponentQueue_);
    destroyComponentQueue_.clear();
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      routines_.StopAll(*c);
      if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
      }
      if (c->awoken_) c->OnDestroy();
      auto& list = c->owner_->components_;
      list.erase(std::remove_if(list.begin(), list.end(),
                                [c](const auto& owned) { return owned.get() == c; }),
                 list.end());
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : objects)
      if (GameObject* o = ref.get()) DestroyNow(*o);
  }
  std::erase_if(behaviours_, [](const Ref<Component>& r) { return !r; });
}

GameObject* Scene::FindObject(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) return root_->Find(nameOrPath);
  // Depth first through active objects only.
  std::vector<GameObject*> stack;
  for (auto it = root_->children_.rbegin(); it != root_->children_.rend(); ++it)
    stack.push_back(it->get());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeInHierarchy() || o->IsDestroyed()) continue;
    if (o->name() == nameOrPath) return o;
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      stack.push_back(it->get());
  }
  return nullptr;
}

float Scene::PixelsPerDp() const {
  if (pixelsPerDp_ > 0.0f) return pixelsPerDp_;
  // The window that counts as 160 dpi. The screens keep their whole reference layout in any
  // window, so they scale by the smaller of the two ratios; gestures scale with them.
  constexpr float kReferenceWidth = 540.0f, kReferenceHeight = 960.0f;
  const float ratio = std::min(screenSize_.x / kReferenceWidth, screenSize_.y / kReferenceHeight);
  return ratio > 0.0f ? ratio : 1.0f;
}

Camera* Scene::MainCamera() const {
  for (const auto& ref : behaviours_) {
    auto* camera = dynamic_cast<Camera*>(ref.get());
    if (camera && camera->IsActiveAndEnabled() && camera->gameObject().CompareTag("MainCamera"))
      return camera;
  }
  return nullptr;
}

void Scene::RunStarts() {
  bool progress = true;
  while (progress && !pendingStart_.empty()) {
    progress = false;
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : pending) {
      Component* c = ref.get();
      if (!c || c->started_ || c->destroyed_) continue;
      if (!c->IsActiveAndEnabled()) {
        pendingStart_.push_back(ref);
        continue;
      }
      c->started_ = true;
      c->Start();
      progress = true;
    }
  }
}

template <class Fn>
void Scene::RunHook(std::vector<Ref<Component>>& list, uint8_t hook, Fn&& fn) {
  // Components woken during the pass are appended and wait for the next frame; the pass
  // compacts the entries it visited in place.
  const size_t count = list.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i].get();
    if (!c || (c->unusedHooks_ & hook)) continue;
    if (c->started_ && c->IsActiveAndEnabled()) fn(*c);
    c = list[i].get();
    if (!c || (c->unusedHooks_ & hook)) continue;
    if (kept != i) list[kept] = std::move(list[i]);
    ++kept;
  }
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept),
             list.begin() + static_cast<std::ptrdiff_t>(count));
}

void Scene::Frame(float deltaTime) {
  time_.deltaTime = deltaTime;
  time_.time += deltaTime;
  ++time_.frameCount;
  RunStarts();

  fixedAccumulator_ += deltaTime;
  // A small slack keeps float drift from dropping a step that is due.
  while (fixedAccumulator_ + 1e-5f >= time_.fixedDeltaTime) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    RunHook(fixedUpdaters_, Component::kFixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(time_.fixedDeltaTime);
  }

  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PointerPhase();
  RunStarts();
  RunHook(updaters_, Component::kUpdateHook, [](Component& c) { c.Update(); });
  routines_.Run(time_.time, time_.frameCount);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->TweenPhase(deltaTime);
  RunHook(lateUpdaters_, Component::kLateUpdateHook, [](Component& c) { c.LateUpdate(); });
  FlushDestroyed();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame();
}

}  // namespace engine
