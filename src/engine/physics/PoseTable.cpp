/*
 * Shares world poses among colliders with common ancestors by keeping a counted node for each
 * object on their parent chains. Refresh recomposes in one forward pass the nodes whose local
 * values or parent version changed. A recomposed node takes a new version, which its children then
 * see differ from the one they recorded, so movement spreads downwards. Emptied slots stay in
 * place until Clear, keeping the other ids valid.
 */
#include "engine/physics/PoseTable.h"

#include "engine/scene/GameObject.h"

namespace engine {

PoseTable::NodeId PoseTable::Acquire(const GameObject& object) {
  const NodeId id = AcquireNode(object);
  ++nodes_[id].colliders;
  return id;
}

void PoseTable::Release(NodeId node) {
  --nodes_[node].colliders;
  ReleaseNode(node);
}

void PoseTable::Clear() {
  nodes_.clear();
  byObject_.clear();
  emptySlots_ = 0;
}

PoseTable::NodeId PoseTable::AcquireNode(const GameObject& object) {
  if (auto found = byObject_.find(&object); found != byObject_.end()) {
    Node& node = nodes_[found->second];
    // A bare ancestor's slot may name a deleted object whose address came round again.
    if (node.colliders > 0 || node.watch.get() == &object) {
      // Only a new node takes a use on its parent, so two colliders on one object count 2 here but
      // 1 above.
      ++node.users;
      return found->second;
    }
  }
  const GameObject* parentObject = object.Parent();
  const NodeId parent = parentObject ? AcquireNode(*parentObject) : kNoParent;
  // Read after the recursion has appended the ancestors, so a parent's index is lower than its
  // child's.
  const NodeId id = static_cast<NodeId>(nodes_.size());
  Node node;
  node.object = &object;
  node.watch = Ref<GameObject>(const_cast<GameObject*>(&object));
  node.parentObject = parentObject;
  node.parent = parent;
  node.users = 1;
  nodes_.push_back(std::move(node));
  byObject_[&object] = id;
  return id;
}

void PoseTable::ReleaseNode(NodeId id) {
  Node& node = nodes_[id];
  if (--node.users > 0) return;
  // The address may by now map to a newer slot, which must stay findable when this older one
  // empties.
  if (auto found = byObject_.find(node.object); found != byObject_.end() && found->second == id)
    byObject_.erase(found);
  ++emptySlots_;
  if (node.parent != kNoParent) ReleaseNode(node.parent);
}

bool PoseTable::Refresh() {
  // One pass in table order reaches every parent before its children. The loop stays in one
  // function: it runs for every node of every query, and most nodes have not moved.
  for (Node& node : nodes_) {
    if (node.users == 0) continue;
    const GameObject* object = node.colliders > 0 ? node.object : node.watch.get();
    // Parent links are fixed when a node is made, so a changed hierarchy needs a rebuilt table;
    // nodes before this one may already be refreshed.
    if (!object || object->Parent() != node.parentObject) return false;
    const Node* parent = node.parent == kNoParent ? nullptr : &nodes_[node.parent];
    const uint64_t parentVersion = parent ? parent->version : 0;
    const Transform& transform = object->transform();
    const uint32_t difference = Difference(transform.LocalPosition(), node.local.position) |
                                Difference(transform.LocalScale(), node.local.scale) |
                                Difference(transform.LocalRotation(), node.local.rotation);
    const bool same = node.version != 0 && parentVersion == node.parentVersion && difference == 0;
    if (!same) Recompose(node, *object, parent);
    node.inPlay = !object->IsDestroyed() && (!parent || parent->inPlay);
  }
  return true;
}

void PoseTable::Recompose(Node& node, const GameObject& object, const Node* parent) {
  const Transform& transform = object.transform();
  node.local = {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
  const WorldPose origin;
  node.world = (parent ? parent->world : origin)
                   .Then(node.local.position, node.local.rotation, node.local.scale);
  node.parentVersion = parent ? parent->version : 0;
  // The number is fresh even if the world pose comes out equal, so child nodes and collider boxes
  // recompose too.
  node.version = ++clock_;
}

}  // namespace engine
