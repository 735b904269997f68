#pragma once

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

class Car;

// The screen shown while a level is played (panel type HOME_PAGE). Cars accept touches only
// while it is the top panel.
class HomePage : public BasePanel {
 public:
  ENGINE_COMPONENT(HomePage)
  void DeclareFields(engine::FieldSet& fields) override;

  engine::Ref<engine::Button> reStartBtn;
  engine::Ref<engine::Button> signBtn;
  // Its first child is the badge shown when the shop's next skin is affordable.
  engine::Ref<engine::Button> shopBtn;
  engine::Ref<engine::Button> houseBtn;
  engine::Ref<engine::Button> adTipBtn;
  engine::Ref<engine::Button> skipBtn;
  // Holds the pool of face images shown over the cars.
  engine::Ref<engine::GameObject> imgTrans;
  engine::Ref<engine::Text> titleLevelNum;

  void OnEnter() override;
  void OnPause() override;
  void OnResume() override;
  void OnExit() override;

  // A happy or unhappy face over a car; direction is not used.
  void ShowExpressionImg(bool win, Car* car, engine::Vec3 direction);
  // The first face image not in use, or null.
  engine::Image* GetExpressionTrans();
};
