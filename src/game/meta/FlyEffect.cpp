#include "game/meta/FlyEffect.h"

#include "engine/resources/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/RectTransform.h"

engine::GameObject* FlyEffect::Launch(const engine::Template& picture, engine::GameObject& parent,
                                      engine::Vec2 from, engine::Vec2 to) {
  engine::GameObject* clone = picture.Instantiate(parent.scene(), &parent);
  if (!clone) return nullptr;
  clone->SetActive(true);
  engine::RectTransform& rect = engine::RectTransform::Require(*clone);
  rect.anchoredPosition = from;
  engine::Ref<engine::GameObject> flying(clone);
  engine::DoAnchorPos(rect, to, kSeconds).OnComplete([flying] {
    if (flying) flying->scene().Destroy(*flying);
  });
  return clone;
}
