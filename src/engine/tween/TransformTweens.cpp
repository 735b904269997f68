/*
 * Builds tweens that animate a transform's position, rotation or scale. Each public function
 * reaches Start with a track made of a getter, a setter and a target; the getter reads the
 * transform's present value and the setter writes the eased one. The shared helpers take a local
 * flag that picks parent space or world space for both reading and writing.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/PathTrack.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTrack.h"

namespace engine {
namespace {

// The tracks below hold the transform by reference: the tween is tied to its object and
// never touches the track once that object is gone.
Tween Start(Transform& transform, std::unique_ptr<TweenTrack> track, float duration) {
  GameObject& owner = transform.gameObject();
  // The first tween in a scene also creates its Tweens system here. Passing the owner ties the
  // tween to the object.
  return owner.scene().System<Tweens>().Add(std::move(track), duration, &owner);
}

Tween Move(Transform& t, Vec3 target, float duration, bool local) {
  auto get = [&t, local] { return local ? t.LocalPosition() : t.Position(); };
  // The world setter converts through the parent at every write, so a world target holds even
  // while the parent moves. In local mode the object is carried along with its parent instead.
  auto set = [&t, local](Vec3 p) { local ? t.SetLocalPosition(p) : t.SetPosition(p); };
  return Start(t, std::make_unique<ValueTrack<Vec3>>(get, set, target), duration);
}

Tween MoveAxis(Transform& t, int axis, float target, float duration, bool local) {
  auto position = [&t, local] { return local ? t.LocalPosition() : t.Position(); };
  // The position lambda is captured by value, since these closures live on in the track after this
  // function returns.
  auto get = [position, axis] { return position()[axis]; };
  auto set = [&t, position, axis, local](float value) {
    // The position is read afresh at each write and only one axis replaced, so tweens on x and y
    // can run together without undoing each other.
    Vec3 p = position();
    p[axis] = value;
    local ? t.SetLocalPosition(p) : t.SetPosition(p);
  };
  return Start(t, std::make_unique<ValueTrack<float>>(get, set, target), duration);
}

Tween Rotate(Transform& t, Vec3 euler, float duration, RotateMode mode, bool local) {
  auto get = [&t, local] { return local ? t.LocalRotation() : t.Rotation(); };
  auto set = [&t, local](const Quat& q) { local ? t.SetLocalRotation(q) : t.SetRotation(q); };
  return Start(t, std::make_unique<RotationTrack>(get, set, euler, mode), duration);
}

}  // namespace

Tween DoMove(Transform& t, Vec3 world, float duration) {
  return Move(t, world, duration, false);
}
Tween DoMoveX(Transform& t, float x, float duration) {
  // The axis is an index into Vec3: 0 is x, 1 is y and 2 is z.
  return MoveAxis(t, 0, x, duration, false);
}
Tween DoMoveY(Transform& t, float y, float duration) {
  return MoveAxis(t, 1, y, duration, false);
}
Tween DoMoveZ(Transform& t, float z, float duration) {
  return MoveAxis(t, 2, z, duration, false);
}

Tween DoLocalMove(Transform& t, Vec3 local, float duration) {
  return Move(t, local, duration, true);
}
Tween DoLocalMoveX(Transform& t, float x, float duration) {
  return MoveAxis(t, 0, x, duration, true);
}
Tween DoLocalMoveY(Transform& t, float y, float duration) {
  return MoveAxis(t, 1, y, duration, true);
}
Tween DoLocalMoveZ(Transform& t, float z, float duration) {
  return MoveAxis(t, 2, z, duration, true);
}

// The angles are taken in world space; DoLocalRotate takes them relative to the parent.
Tween DoRotate(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode) {
  return Rotate(t, eulerDegrees, duration, mode, false);
}
Tween DoLocalRotate(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode) {
  return Rotate(t, eulerDegrees, duration, mode, true);
}

// Works on the local scale, so the parent's scale still multiplies the result.
Tween DoScale(Transform& t, Vec3 scale, float duration) {
  auto get = [&t] { return t.LocalScale(); };
  auto set = [&t](Vec3 s) { t.SetLocalScale(s); };
  return Start(t, std::make_unique<ValueTrack<Vec3>>(get, set, scale), duration);
}
Tween DoScale(Transform& t, float scale, float duration) {
  return DoScale(t, Vec3(scale), duration);
}

// The points are world positions, or world offsets from the start if the tween begins as relative.
// Rotation is left alone, so the object does not turn to face along the path.
Tween DoPath(Transform& t, std::vector<Vec3> points, float duration) {
  auto get = [&t] { return t.Position(); };
  auto set = [&t](const Vec3& p) { t.SetPosition(p); };
  return Start(t, std::make_unique<PathTrack>(get, set, std::move(points)), duration);
}

}  // namespace engine
