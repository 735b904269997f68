#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/RotationTrack.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// Tweens of a transform. Each is tied to the transform's object and runs in that object's
// scene. The end values are absolute unless the tween is made relative.

Tween DoMove(Transform& transform, Vec3 world, float duration);
Tween DoMoveX(Transform& transform, float x, float duration);
Tween DoMoveY(Transform& transform, float y, float duration);
Tween DoMoveZ(Transform& transform, float z, float duration);
Tween DoLocalMove(Transform& transform, Vec3 local, float duration);
Tween DoLocalMoveX(Transform& transform, float x, float duration);
Tween DoLocalMoveY(Transform& transform, float y, float duration);
Tween DoLocalMoveZ(Transform& transform, float z, float duration);

// Euler degrees, applied z, x, then y.
Tween DoRotate(Transform& transform, Vec3 eulerDegrees, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DoLocalRotate(Transform& transform, Vec3 eulerDegrees, float duration,
                    RotateMode mode = RotateMode::Fast);

// Local scale.
Tween DoScale(Transform& transform, Vec3 scale, float duration);
Tween DoScale(Transform& transform, float scale, float duration);

// World position along straight lines from where the object stands when the tween starts
// through each point, at constant speed; the rotation is left alone. Relative points are
// offsets from that start.
Tween DoPath(Transform& transform, std::vector<Vec3> points, float duration);

}  // namespace engine
