#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/meta/HouseCamra.h"
#include "game/meta/HouseManager.h"
#include "game/meta/HouseScene.h"
#include "game/meta/OnHouseClick.h"
#include "game/ui/UIManager.h"
#include "support/GameHarness.h"

using Shown = std::vector<int>;

namespace {

// Counts the presses that reach a house's tap target.
class RecordingHouseClick : public OnHouseClick {
 public:
  void OnPointerDown(const engine::PointerEvent& event) override {
    presses.push_back(houseNum);
    OnHouseClick::OnPointerDown(event);
  }
  std::vector<int> presses;
};

Shown ActiveChildren(const engine::GameObject& holder, size_t count) {
  Shown shown;
  for (size_t k = 0; k < count; ++k)
    if (holder.Child(k)->activeSelf()) shown.push_back(static_cast<int>(k));
  return shown;
}

// The booted game with its house scene, shown as the pages that open the house page show it.
class HouseSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.booted());
    game.RunFrames(2);
    ASSERT_NE(scene().FindObject("HouseScene"), nullptr) << "the boot scene has no house scene";
    ASSERT_NE(HouseScene::Instance, nullptr);
    ASSERT_EQ(HouseScene::Instance->trans.size(), 4u);
  }

  engine::Scene& scene() { return game.scene(); }
  engine::Resources& resources() { return scene().System<engine::Resources>(); }
  HData& Saved(int house) { return GameManager::Instance->houseData.hDatas[house]; }
  engine::GameObject& Root(int house) { return *HouseScene::Instance->trans[house].get(); }
  engine::GameObject& Stages(int house) { return *Root(house).Child(0); }
  engine::GameObject& SideItems(int house) { return *Root(house).Child(1); }
  engine::GameObject& Annex(int house) { return *SideItems(house).Find("max"); }
  engine::GameObject& Marker(int house) { return *Root(house).Child(2); }
  size_t SideModels(int house) { return static_cast<size_t>(Annex(house).SiblingIndex()); }
  engine::GameObject& Rig() { return *HouseScene::Instance->gameObject().Find("SheXiangJi"); }
  engine::Transform& CameraTransform() { return HouseCamra::houseCamera->transform(); }

  void ShowHouseScene(bool withPage = true) {
    if (withPage)
      UIManager::Instance->PushPanel(UIPanelType::HOUSE_PAGE, false);
    else
      UIManager::Instance->PopAllPanel();
    HouseScene::Instance->UpdateHouse();
    Rig().SetActive(true);
    GameManager::Instance->mainCamera->gameObject().SetActive(false);
    HouseScene::Instance->transform().SetLocalScale(engine::Vec3(1.0f));
    game.RunFrames(1);
    ASSERT_TRUE(HouseCamra::houseCamera);
  }

  engine::Vec2 OnScreen(const engine::Vec3& world) {
    const engine::Vec3 p = HouseCamra::houseCamera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }

  // A horizontal drag of `pixels` across the middle of the screen, in steps of a frame.
  void Drag(float pixels) {
    const engine::Vec2 start = scene().ScreenSize() * 0.5f - engine::Vec2(pixels * 0.5f, 0);
    game.Press(start);
    game.RunFrames(1);
    for (int step = 1; step <= 4; ++step) {
      game.MoveTo(start + engine::Vec2(pixels * step / 4.0f, 0));
      game.RunFrames(1);
    }
    game.Release(start + engine::Vec2(pixels, 0));
    game.RunFrames(1);
  }

  void Tap(engine::Vec2 at) {
    game.Press(at);
    game.RunFrames(1);
    game.Release(at);
    game.RunFrames(1);
  }

  // A screen-wide widget that takes every press.
  void CoverScreenWithWidget() {
    engine::GameObject& cover = scene().CreateObject("Cover", scene().FindObject("Canvas"));
    auto* rect = cover.AddComponent<engine::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    cover.AddComponent<engine::Image>();
  }

  bool HousePageCreated() {
    for (const auto& child : scene().FindObject("Canvas")->Children())
      if (child->name() == "HousePage") return true;
    return false;
  }

  GameHarness game;
};

}  // namespace

TEST_F(HouseSceneTest, AFreshSaveShowsOnlyTheUnbuiltMarkers) {
  ShowHouseScene();
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Marker(i).activeSelf()) << "house " << i;
    EXPECT_EQ(ActiveChildren(Stages(i), 5), Shown{}) << "house " << i;
    EXPECT_EQ(ActiveChildren(Annex(i), Annex(i).ChildCount()), Shown{}) << "house " << i;
    EXPECT_EQ(ActiveChildren(SideItems(i), SideModels(i)), Shown{}) << "house " << i;
  }
}

TEST_F(HouseSceneTest, ModelsFollowTheSavedProgress) {
  Saved(0).houseLevelNum = 2;
  Saved(0).houseTwoNum = 1;
  Saved(0).otherNum[1] = Saved(0).otherNum[3] = true;
  Saved(2).houseLevelNum = 4;
  Saved(2).houseTwoNum = 3;
  Saved(2).otherNum.assign(4, true);
  ShowHouseScene();

  EXPECT_FALSE(Marker(0).activeSelf());
  EXPECT_EQ(ActiveChildren(Stages(0), 5), Shown{2});
  EXPECT_EQ(ActiveChildren(Annex(0), Annex(0).ChildCount()), (Shown{0, 1}));
  EXPECT_EQ(ActiveChildren(SideItems(0), SideModels(0)), (Shown{1, 3}));
  EXPECT_EQ(ActiveChildren(Stages(2), 5), Shown{4});
  EXPECT_EQ(ActiveChildren(Annex(2), Annex(2).ChildCount()), (Shown{0, 1, 2, 3}));
  EXPECT_EQ(ActiveChildren(SideItems(2), SideModels(2)), (Shown{0, 1, 2, 3}));
  EXPECT_TRUE(Marker(1).activeSelf());
  EXPECT_TRUE(Annex(0).activeSelf());

  // The annex line bought only when the house has no stage yet still shows.
  Saved(3).houseTwoNum = 0;
  Saved(0).houseLevelNum = 3;
  HouseScene::Instance->UpdateHouse();
  EXPECT_EQ(ActiveChildren(Stages(0), 5), Shown{3});
  EXPECT_TRUE(Marker(3).activeSelf());
  EXPECT_EQ(ActiveChildren(Annex(3), Annex(3).ChildCount()), Shown{0});
}

TEST_F(HouseSceneTest, FewerSavedFlagsThanModelsShowNothingExtra) {
  Saved(1).otherNum = {true, true};
  ShowHouseScene();
  EXPECT_EQ(ActiveChildren(SideItems(1), SideModels(1)), (Shown{0, 1}));
}

TEST_F(HouseSceneTest, EveryEntryOfTheConfigurationHasItsModel) {
  auto config = HouseManager::Load(resources());
  for (int i = 0; i < 4; ++i) {
    const House& house = config->dataArray[i];
    EXPECT_EQ(Stages(i).ChildCount(), 5u) << "house " << i;
    EXPECT_EQ(static_cast<int>(Annex(i).ChildCount()), house.TwoCount()) << "house " << i;
    EXPECT_EQ(static_cast<int>(SideModels(i)), house.OtherCount()) << "house " << i;
    EXPECT_LE(SideModels(i), Saved(i).otherNum.size()) << "house " << i;
  }
}

TEST_F(HouseSceneTest, AShownModelPopsInAndThenPlaysItsAnimation) {
  ShowHouseScene();
  Saved(0).houseLevelNum = 4;  // the villa, whose weathervane turns
  HouseScene::Instance->UpdateHouse();
  engine::GameObject& villa = *Stages(0).Child(4);
  auto* animation = villa.GetComponent<engine::Animation>();
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(villa.transform().LocalScale(), engine::Vec3(0.0f));

  game.RunSeconds(0.25f);
  const float halfway = villa.transform().LocalScale().x;
  EXPECT_GT(halfway, 0.1f);
  EXPECT_LT(halfway, 1.0f);
  EXPECT_FALSE(animation->IsPlaying());

  game.RunSeconds(0.3f);
  EXPECT_TRUE(engine::ApproxEqual(villa.transform().LocalScale(), engine::Vec3(1.0f)));
  EXPECT_TRUE(animation->IsPlaying());

  // Hidden again, it is gone at once and still; the stage before pops in from nothing.
  Saved(0).houseLevelNum = 3;
  HouseScene::Instance->UpdateHouse();
  EXPECT_EQ(villa.transform().LocalScale(), engine::Vec3(0.0f));
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_EQ(Stages(0).Child(3)->transform().LocalScale(), engine::Vec3(0.0f));
  game.RunSeconds(0.6f);
  EXPECT_TRUE(
      engine::ApproxEqual(Stages(0).Child(3)->transform().LocalScale(), engine::Vec3(1.0f)));
}

TEST_F(HouseSceneTest, ADragSlidesTheCameraSidewaysWithinItsLimits) {
  ShowHouseScene();
  const engine::Vec3 start = CameraTransform().LocalPosition();
  EXPECT_FLOAT_EQ(start.x, HouseCamra::kMinX);

  Drag(200.0f);
  EXPECT_NEAR(CameraTransform().LocalPosition().x, start.x + 10.0f, 1e-3f);
  for (int i = 0; i < 3; ++i) Drag(400.0f);
  EXPECT_FLOAT_EQ(CameraTransform().LocalPosition().x, HouseCamra::kMaxX);
  for (int i = 0; i < 5; ++i) Drag(-400.0f);
  EXPECT_FLOAT_EQ(CameraTransform().LocalPosition().x, HouseCamra::kMinX);
  EXPECT_FLOAT_EQ(CameraTransform().LocalPosition().y, start.y);
  EXPECT_FLOAT_EQ(CameraTransform().LocalPosition().z, start.z);
}

TEST_F(HouseSceneTest, ADragOverAWidgetLeavesTheCamera) {
  ShowHouseScene();
  CoverScreenWithWidget();
  const float x = CameraTransform().LocalPosition().x;
  Drag(300.0f);
  EXPECT_FLOAT_EQ(CameraTransform().LocalPosition().x, x);
}

TEST_F(HouseSceneTest, TheViewZoomsWhileTheDrawerIsOpenAndADragZoomsBack) {
  ShowHouseScene();
  engine::Camera& camera = *HouseCamra::houseCamera;
  EXPECT_FLOAT_EQ(camera.fieldOfView, HouseCamra::kWideFov);

  HouseCamra::isOn = true;
  game.RunSeconds(0.2f);
  EXPECT_LT(camera.fieldOfView, HouseCamra::kWideFov);
  EXPECT_GT(camera.fieldOfView, HouseCamra::kZoomedFov);
  game.RunSeconds(1.5f);
  EXPECT_NEAR(camera.fieldOfView, HouseCamra::kZoomedFov, 0.05f);

  Drag(100.0f);
  EXPECT_FALSE(HouseCamra::isOn);
  game.RunSeconds(1.5f);
  EXPECT_NEAR(camera.fieldOfView, HouseCamra::kWideFov, 0.05f);
}

TEST_F(HouseSceneTest, ShowingTheRigAgainResetsPlaceAndZoom) {
  ShowHouseScene();
  const engine::Vec3 start = CameraTransform().LocalPosition();
  Drag(300.0f);
  HouseCamra::isOn = true;
  game.RunSeconds(1.0f);

  Rig().SetActive(false);
  game.RunFrames(1);
  Rig().SetActive(true);
  EXPECT_EQ(CameraTransform().LocalPosition(), start);
  EXPECT_FLOAT_EQ(HouseCamra::houseCamera->fieldOfView, HouseCamra::kWideFov);
  EXPECT_FALSE(HouseCamra::isOn);
}

TEST_F(HouseSceneTest, TappingAHouseOpensItsDrawer) {
  ShowHouseScene(false);
  ASSERT_FALSE(HousePageCreated());
  // Swap house 1's tap target for one that records, then bring house 1 into view.
  auto* target = Root(1).AddComponent<RecordingHouseClick>();
  target->houseNum = 1;
  scene().Destroy(*Root(1).GetComponent<OnHouseClick>());
  game.RunFrames(1);
  Drag((43.333f - HouseCamra::kMinX) / HouseCamra::kDragScale);

  Tap(OnScreen(Root(1).transform().Position() + engine::Vec3(0, 1.5f, 0)));
  EXPECT_EQ(target->presses, (std::vector<int>{1}));
  // The drawer lives on the house page, which the tap made the panel stack create.
  EXPECT_TRUE(HousePageCreated());

  Tap(scene().ScreenSize() * engine::Vec2(0.5f, 0.97f));  // the sky
  EXPECT_EQ(target->presses.size(), 1u);
}

TEST_F(HouseSceneTest, ATapThroughAWidgetSelectsNoHouse) {
  ShowHouseScene(false);
  auto* target = Root(0).AddComponent<RecordingHouseClick>();
  scene().Destroy(*Root(0).GetComponent<OnHouseClick>());
  CoverScreenWithWidget();
  game.RunFrames(1);
  Tap(OnScreen(Root(0).transform().Position() + engine::Vec3(0, 1.5f, 0)));
  EXPECT_TRUE(target->presses.empty());
  EXPECT_FALSE(HousePageCreated());
}
