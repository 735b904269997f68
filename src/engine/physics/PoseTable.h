#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "compat/Std.h"
#include "engine/physics/WorldPose.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

// The world pose of every object that carries a registered collider and of all their
// ancestors, one node per object shared by everything below it. Refresh() compares each
// node's local transform with what it saw last, once per query rather than once per collider
// and level, and recomposes only what moved.
class PoseTable {
 public:
  using NodeId = uint32_t;

  // Zero when two values are bitwise identical. Every word is compared and the results can
  // be or-ed together: checks that run for every node or collider of every query do better
  // without the branches of an early exit, and a cache only needs to know whether anything
  // was written.
  static uint32_t Difference(const Vec3& a, const Vec3& b) {
    return (Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z));
  }
  static uint32_t Difference(const Quat& a, const Quat& b) {
    return (Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z)) |
           (Bits(a.w) ^ Bits(b.w));
  }

  // The node of an object that carries a collider; adds it and its ancestors when new.
  NodeId Acquire(const GameObject& object);
  // Gives back what Acquire took.
  void Release(NodeId node);
  void Clear();

  // Brings every node up to date. False when the hierarchy changed shape under a node
  // (an object moved to another parent, or an ancestor is gone): the owner then clears the
  // table and acquires its nodes again.
  [[nodiscard]] bool Refresh();
  // Nodes given back since the last Clear(); their slots stay empty so that parents keep
  // coming before their children.
  size_t EmptySlots() const { return emptySlots_; }
  size_t SlotCount() const { return nodes_.size(); }

  const WorldPose& Pose(NodeId node) const { return nodes_[node].world; }
  // Changes whenever the node's world pose is recomposed.
  uint64_t Version(NodeId node) const { return nodes_[node].version; }
  // Neither the object nor an ancestor is being destroyed.
  bool InPlay(NodeId node) const { return nodes_[node].inPlay; }

 private:
  static constexpr NodeId kNoParent = UINT32_MAX;
  static uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }

  // The local values of one transform as a node last saw them.
  struct LocalValues {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
  };

  // What every refresh reads comes first.
  struct Node {
    const GameObject* object;
    const GameObject* parentObject;
    NodeId parent;
    uint32_t users = 0;      // child nodes and colliders
    uint32_t colliders = 0;  // colliders on this very object
    bool inPlay = true;
    uint64_t version = 0;  // 0: never composed
    uint64_t parentVersion = 0;
    LocalValues local;
    WorldPose world;
    // Objects that carry a registered collider outlive their node: the collider gives it back
    // as it goes. A bare ancestor could be deleted after its child moved elsewhere, so it is
    // watched through a handle.
    Ref<GameObject> watch;
  };

  NodeId AcquireNode(const GameObject& object);
  void ReleaseNode(NodeId node);
  void Recompose(Node& node, const GameObject& object, const Node* parent);

  std::vector<Node> nodes_;  // every parent before its children
  std::unordered_map<const GameObject*, NodeId> byObject_;
  size_t emptySlots_ = 0;
  uint64_t clock_ = 0;
};

}  // namespace engine
