/*
 * Boots the real game through the harness and checks the panels it ends up with. SetUp runs a few
 * frames, returns to the in-level screen and stores the top panel in home, which the tests then
 * read along with the UIManager and UIRoot singletons. The tests look at the stack and the
 * life-cycle log, at the parts the HomePage template wires up, and at the back key putting a
 * single QuitPage over it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/FirstLaunchHint.h"
#include "game/play/HomePage.h"
#include "game/screens/QuitPage.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIRoot.h"
#include "support/GameHarness.h"

namespace {

// The real scene: the in-level screen is the only panel once the first level is built.
class BootPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.booted());
    game.RunFrames(3);
    // The day's sign-in page can lie over the in-level screen by now, and the cast below needs
    // HomePage on top.
    game.BackToInLevelScreen();
    ASSERT_NE(UIManager::Instance, nullptr);
    home = dynamic_cast<HomePage*>(UIManager::Instance->TopPanel());
    ASSERT_NE(home, nullptr) << "the boot routine opens the in-level screen (UIRoot::OnInit)";
  }

  GameHarness game;
  HomePage* home = nullptr;
};

TEST_F(BootPanelsTest, InLevelScreenIsTheOnlyPanelUnderTheCanvas) {
  engine::GameObject* canvas = game.scene().FindObject("Canvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(UIRoot::Instance, canvas->GetComponent<UIRoot>());
  EXPECT_EQ(home->gameObject().Parent(), canvas);
  EXPECT_EQ(UIManager::Instance->mPanelStack.size(), 1u);
  // Entered once by the boot; resuming it under the day's sign-in page logs Enter again.
  EXPECT_EQ(game.log().Count("HomePage>>Enter"), 1u + game.log().Count("HomePage>>Resume"));
  EXPECT_EQ(game.log().Count("HomePage>>Exit"), 0u);
  EXPECT_TRUE(home->IsShown());
  EXPECT_TRUE(home->IsInteractable());
}

TEST_F(BootPanelsTest, InLevelScreenTemplateIsLaidOutForItsScreen) {
  for (const auto* button : {&home->reStartBtn, &home->signBtn, &home->shopBtn, &home->houseBtn,
                             &home->adTipBtn, &home->skipBtn})
    EXPECT_TRUE(*button);
  ASSERT_TRUE(home->titleLevelNum);
  // rfind from position 0 can match only at the start, so this is a prefix test that leaves the
  // level number open.
  EXPECT_EQ(home->titleLevelNum->text.rfind("关卡 ", 0), 0u);
  // The loop above records a failure and carries on, so shopBtn is checked again before it is
  // dereferenced.
  ASSERT_TRUE(home->shopBtn);
  ASSERT_GT(home->shopBtn->gameObject().ChildCount(), 0u);
  EXPECT_EQ(home->shopBtn->gameObject().Child(0)->name(), "Badge");

  engine::GameObject* tip = home->gameObject().Find("tip");
  ASSERT_NE(tip, nullptr);
  // The hand is hidden unless the first level's own hint puts it up.
  const auto* firstLaunch = home->gameObject().GetComponent<FirstLaunchHint>();
  ASSERT_NE(firstLaunch, nullptr);
  EXPECT_EQ(tip->activeSelf(), firstLaunch->showing());

  ASSERT_TRUE(home->imgTrans);
  // All eight faces are expected to be inactive, so the search has to include inactive children.
  const auto faces = home->imgTrans->GetComponentsInChildren<engine::Image>(true);
  EXPECT_EQ(faces.size(), 8u);
  for (const engine::Image* face : faces) EXPECT_FALSE(face->gameObject().activeSelf());
}

TEST_F(BootPanelsTest, BackKeyOpensTheQuitScreenOnce) {
  game.PressKey(engine::Key::Back);
  game.RunFrames(1);
  auto* quit = dynamic_cast<QuitPage*>(UIManager::Instance->TopPanel());
  ASSERT_NE(quit, nullptr);
  EXPECT_TRUE(quit->IsShown());
  EXPECT_FALSE(home->IsInteractable());
  EXPECT_TRUE(home->IsShown());

  // QuitPage is already on top, so the second press must neither stack nor enter it again: the
  // size stays 2, HomePage and QuitPage.
  game.PressKey(engine::Key::Back);
  game.RunFrames(1);
  EXPECT_EQ(UIManager::Instance->TopPanel(), quit);
  EXPECT_EQ(UIManager::Instance->mPanelStack.size(), 2u);
  EXPECT_EQ(game.log().Count("QuitPage>>Enter"), 1u);
}

}  // namespace
