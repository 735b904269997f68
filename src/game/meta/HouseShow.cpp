#include "game/meta/HouseShow.h"

#include "engine/anim/Animation.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void HouseShow::Awake() {
  transform().SetLocalScale(engine::Vec3(0.0f));
}

void HouseShow::OnEnable() {
  Collapse();
  engine::DoScale(transform(), 1.0f, kGrowSeconds).OnComplete([this] {
    if (engine::Animation* animation = OwnAnimation()) animation->Play();
  });
}

void HouseShow::OnDisable() {
  Collapse();
}

engine::Animation* HouseShow::OwnAnimation() const {
  return gameObject().GetComponent<engine::Animation>();
}

void HouseShow::Collapse() {
  // A grow still running from an earlier showing would fight the new one.
  engine::Tweens::KillTarget(gameObject());
  if (engine::Animation* animation = OwnAnimation()) animation->Stop();
  transform().SetLocalScale(engine::Vec3(0.0f));
}
