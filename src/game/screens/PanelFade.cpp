#include "game/screens/PanelFade.h"

#include "engine/scene/Ref.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/CanvasGroup.h"

void PanelFade::FadeOutThen(engine::CanvasGroup& group, std::function<void()> then) {
  group.blocksRaycasts = false;
  group.alpha = 1.0f;
  engine::Ref<engine::CanvasGroup> fading(&group);
  engine::DoFade(group, 0.0f, kSeconds).OnComplete([fading, then = std::move(then)] {
    if (then) then();
    if (fading) fading->blocksRaycasts = true;
  });
}
