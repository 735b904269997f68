#include <gtest/gtest.h>

#include "PanelScene.h"
#include "engine/scene/Component.h"
#include "game/meta/HousePage.h"
#include "game/play/HomePage.h"
#include "game/screens/QuitPage.h"
#include "game/screens/WinPage.h"
#include "game/ui/UIRoot.h"

using Lines = std::vector<std::string>;
using Names = std::vector<std::string>;

namespace {

// Counts how often the panel object's enable hook runs, which shows whether it was shown again.
class EnableCounter : public engine::Component {
 public:
  void OnEnable() override { ++enables; }
  int enables = 0;
};

class PanelStackTest : public ::testing::Test {
 protected:
  // The in-level screen at the bottom, as the boot leaves it.
  void Boot() {
    ASSERT_NE(UIRoot::Instance, nullptr);
    UIRoot::Instance->OnInit();
    home = world.manager->TopPanel();
    ASSERT_NE(dynamic_cast<HomePage*>(home), nullptr);
    world.TakeLifeCycleLines();
  }
  BasePanel* Panel(UIPanelType type) { return world.manager->GetPanel(type); }
  UIManager& stack() { return *world.manager; }

  PanelScene world;
  UIRoot* root = world.canvas->AddComponent<UIRoot>();
  BasePanel* home = nullptr;
};

TEST_F(PanelStackTest, PushPausesTheTopAndBackResumesIt) {
  Boot();
  stack().PushPanel(UIPanelType::WIN_PAGE);
  BasePanel* win = Panel(UIPanelType::WIN_PAGE);

  EXPECT_EQ(world.StackNames(), (Names{"HomePage", "WinPage"}));
  EXPECT_EQ(stack().TopPanel(), win);
  EXPECT_TRUE(home->IsShown());
  EXPECT_FALSE(home->IsInteractable());
  EXPECT_TRUE(win->IsShown());
  EXPECT_TRUE(win->IsInteractable());
  EXPECT_EQ(win->gameObject().SiblingIndex(), static_cast<int>(world.canvas->ChildCount()) - 1);
  EXPECT_EQ(world.TakeLifeCycleLines(), (Lines{"HomePage>>Pause", "WinPage>>Enter"}));

  EXPECT_TRUE(stack().BackToLastPanel());
  EXPECT_EQ(world.StackNames(), (Names{"HomePage"}));
  EXPECT_FALSE(win->IsShown());
  EXPECT_FALSE(win->IsInteractable());
  EXPECT_TRUE(home->IsShown());
  EXPECT_TRUE(home->IsInteractable());
  // The in-level screen writes its entry line again when it resumes.
  EXPECT_EQ(world.TakeLifeCycleLines(),
            (Lines{"WinPage>>Exit", "HomePage>>Enter", "HomePage>>Resume"}));
}

TEST_F(PanelStackTest, BackNeverRemovesTheBottomPanel) {
  EXPECT_FALSE(stack().BackToLastPanel());  // empty stack
  Boot();
  EXPECT_FALSE(stack().BackToLastPanel());
  EXPECT_EQ(world.StackNames(), (Names{"HomePage"}));
  EXPECT_TRUE(home->IsShown());
  EXPECT_TRUE(home->IsInteractable());
  EXPECT_TRUE(world.TakeLifeCycleLines().empty());
}

TEST_F(PanelStackTest, PushPoppingTheCurrentPanelLeavesTheOneBelowPaused) {
  Boot();
  stack().PushPanel(UIPanelType::WIN_PAGE);
  world.TakeLifeCycleLines();

  stack().PushPanel(UIPanelType::SKIN_PAGE, true);

  EXPECT_EQ(world.StackNames(), (Names{"HomePage", "SkinPage"}));
  EXPECT_FALSE(Panel(UIPanelType::WIN_PAGE)->IsShown());
  EXPECT_TRUE(home->IsShown());
  EXPECT_FALSE(home->IsInteractable());
  // No resume between the pop and the push: the in-level screen is paused a second time.
  EXPECT_EQ(world.TakeLifeCycleLines(),
            (Lines{"WinPage>>Exit", "HomePage>>Pause", "SkinPage>>Enter"}));
}

TEST_F(PanelStackTest, PushPoppingAllPanelsExitsEveryPanelTopFirst) {
  Boot();
  stack().PushPanel(UIPanelType::SIGN_PAGE);
  stack().PushPanel(UIPanelType::SHOP_PAGE);
  world.TakeLifeCycleLines();

  stack().PushPanel(UIPanelType::HOUSE_PAGE, false);

  EXPECT_EQ(world.StackNames(), (Names{"HousePage"}));
  EXPECT_FALSE(home->IsShown());
  EXPECT_FALSE(Panel(UIPanelType::SIGN_PAGE)->IsShown());
  EXPECT_FALSE(Panel(UIPanelType::SHOP_PAGE)->IsShown());
  EXPECT_EQ(world.TakeLifeCycleLines(),
            (Lines{"ShopPage>>Exit", "SignPage>>Exit", "HomePage>>Exit", "HousePage>>Enter"}));

  // And back to the in-level screen alone, as the house page's back button does.
  stack().PushPanel(UIPanelType::HOME_PAGE, false);
  EXPECT_EQ(world.StackNames(), (Names{"HomePage"}));
  EXPECT_TRUE(home->IsShown());
  EXPECT_TRUE(home->IsInteractable());
}

TEST_F(PanelStackTest, GetPanelCreatesOnceAndNeitherShowsNorEnters) {
  Boot();
  BasePanel* shop = Panel(UIPanelType::SHOP_PAGE);
  ASSERT_NE(shop, nullptr);

  EXPECT_EQ(Panel(UIPanelType::SHOP_PAGE), shop);
  EXPECT_EQ(world.CountUnderCanvas("ShopPage"), 1);
  EXPECT_EQ(shop->gameObject().Parent(), world.canvas);
  EXPECT_EQ(shop->PanelName(), "ShopPage>>");  // its creation set-up has run
  EXPECT_FALSE(shop->IsShown());
  EXPECT_EQ(world.StackNames(), (Names{"HomePage"}));
  EXPECT_TRUE(home->IsInteractable());
  EXPECT_TRUE(world.TakeLifeCycleLines().empty());
}

TEST_F(PanelStackTest, DestroyedPanelIsCreatedAgainFromItsTemplate) {
  Boot();
  stack().PushPanel(UIPanelType::WIN_PAGE);
  BasePanel* first = Panel(UIPanelType::WIN_PAGE);
  world.scene.Destroy(first->gameObject());
  world.Frame();
  // The destroyed panel no longer counts as a screen on the stack.
  EXPECT_EQ(stack().TopPanel(), home);
  EXPECT_FALSE(stack().BackToLastPanel());
  EXPECT_EQ(world.StackNames(), (Names{"HomePage"}));

  BasePanel* second = Panel(UIPanelType::WIN_PAGE);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Panel(UIPanelType::WIN_PAGE), second);
  EXPECT_EQ(world.CountUnderCanvas("WinPage"), 1);
  EXPECT_NE(dynamic_cast<WinPage*>(second), nullptr);

  stack().PushPanel(UIPanelType::WIN_PAGE);
  EXPECT_EQ(stack().TopPanel(), second);
  EXPECT_TRUE(second->IsShown());
}

TEST_F(PanelStackTest, EnteringAShownPanelDoesNotShowItAgain) {
  Boot();
  auto* counter = home->gameObject().AddComponent<EnableCounter>();
  const int enables = counter->enables;

  home->OnEnter();

  EXPECT_EQ(counter->enables, enables);
  EXPECT_TRUE(home->IsShown());
  EXPECT_TRUE(home->IsInteractable());

  // Hidden and entered again, it is shown again.
  home->OnExit();
  home->OnEnter();
  EXPECT_EQ(counter->enables, enables + 1);
}

TEST_F(PanelStackTest, PushOfTheTopPanelChangesNothing) {
  Boot();
  world.Frame(true);
  BasePanel* quit = stack().TopPanel();
  ASSERT_NE(dynamic_cast<QuitPage*>(quit), nullptr);
  EXPECT_EQ(world.TakeLifeCycleLines(), (Lines{"HomePage>>Pause", "QuitPage>>Enter"}));

  world.Frame(true);  // the back key again while the quit screen is shown

  EXPECT_EQ(world.StackNames(), (Names{"HomePage", "QuitPage"}));
  EXPECT_TRUE(quit->IsShown());
  EXPECT_TRUE(quit->IsInteractable());
  EXPECT_TRUE(world.TakeLifeCycleLines().empty());

  // One press back and the in-level screen takes input again: no hidden panel was left on top.
  EXPECT_TRUE(stack().BackToLastPanel());
  EXPECT_EQ(stack().TopPanel(), home);
  EXPECT_TRUE(home->IsInteractable());
  EXPECT_FALSE(quit->IsShown());
}

TEST_F(PanelStackTest, PushOfAPanelLowerDownBringsItToTheTop) {
  Boot();
  stack().PushPanel(UIPanelType::SIGN_PAGE);
  stack().PushPanel(UIPanelType::SHOP_PAGE);
  BasePanel* sign = Panel(UIPanelType::SIGN_PAGE);
  BasePanel* shop = Panel(UIPanelType::SHOP_PAGE);
  world.TakeLifeCycleLines();

  stack().PushPanel(UIPanelType::SIGN_PAGE);

  EXPECT_EQ(world.StackNames(), (Names{"HomePage", "ShopPage", "SignPage"}));
  EXPECT_TRUE(sign->IsShown());
  EXPECT_TRUE(sign->IsInteractable());
  EXPECT_TRUE(shop->IsShown());
  EXPECT_FALSE(shop->IsInteractable());
  EXPECT_GT(sign->gameObject().SiblingIndex(), shop->gameObject().SiblingIndex());
  EXPECT_EQ(world.TakeLifeCycleLines(), (Lines{"ShopPage>>Pause", "SignPage>>Enter"}));

  // Going back walks down the stack as it now stands, each screen once.
  EXPECT_TRUE(stack().BackToLastPanel());
  EXPECT_EQ(stack().TopPanel(), shop);
  EXPECT_TRUE(shop->IsInteractable());
  EXPECT_FALSE(sign->IsShown());
  EXPECT_TRUE(stack().BackToLastPanel());
  EXPECT_EQ(stack().TopPanel(), home);
  EXPECT_TRUE(home->IsInteractable());
  EXPECT_FALSE(stack().BackToLastPanel());
}

// The shop popped off the sign-in page leaves it paused on top; pushing it again must make it
// take input again rather than be ignored as already shown.
TEST_F(PanelStackTest, PushOfAPausedTopPanelResumesIt) {
  Boot();
  stack().PushPanel(UIPanelType::SIGN_PAGE);
  stack().PushPanel(UIPanelType::SHOP_PAGE);
  BasePanel* sign = Panel(UIPanelType::SIGN_PAGE);
  world.TakeLifeCycleLines();

  stack().PushPanel(UIPanelType::SIGN_PAGE, true);

  EXPECT_EQ(world.StackNames(), (Names{"HomePage", "SignPage"}));
  EXPECT_TRUE(sign->IsShown());
  EXPECT_TRUE(sign->IsInteractable());
  EXPECT_FALSE(home->IsInteractable());
  EXPECT_EQ(world.TakeLifeCycleLines(), (Lines{"ShopPage>>Exit", "SignPage>>Resume"}));
}

// A screen that ends itself later (after a fade, a wait, a host answer) acts on itself only:
// the quit screen that came over it meanwhile stays on top.
TEST_F(PanelStackTest, APanelsOwnWayOutLeavesTheScreensAboveIt) {
  Boot();
  stack().PushPanel(UIPanelType::LOSE_PAGE);
  BasePanel* lose = Panel(UIPanelType::LOSE_PAGE);
  stack().PushPanel(UIPanelType::QUIT_PAGE);
  BasePanel* quit = Panel(UIPanelType::QUIT_PAGE);
  world.TakeLifeCycleLines();

  EXPECT_TRUE(stack().LeavePanel(*lose));
  EXPECT_EQ(world.StackNames(), (Names{"HomePage", "QuitPage"}));
  EXPECT_FALSE(lose->IsShown());
  EXPECT_TRUE(quit->IsInteractable());
  EXPECT_FALSE(home->IsInteractable()) << "still under the quit screen";
  EXPECT_EQ(world.TakeLifeCycleLines(), (Lines{"LosePage>>Exit"}));
  // Gone already, or the bottom of the stack: nothing changes.
  EXPECT_FALSE(stack().LeavePanel(*lose));
  EXPECT_FALSE(stack().LeavePanel(*home));
  EXPECT_EQ(world.StackNames(), (Names{"HomePage", "QuitPage"}));

  // On top it goes as the back control would.
  EXPECT_TRUE(stack().LeavePanel(*quit));
  EXPECT_EQ(world.StackNames(), (Names{"HomePage"}));
  EXPECT_TRUE(home->IsInteractable());
}

TEST_F(PanelStackTest, APanelsOwnReplacementUnderAnotherScreenWaitsPausedInItsPlace) {
  Boot();
  stack().PushPanel(UIPanelType::SKIN_PAGE);
  BasePanel* skin = Panel(UIPanelType::SKIN_PAGE);
  stack().PushPanel(UIPanelType::QUIT_PAGE);
  BasePanel* quit = Panel(UIPanelType::QUIT_PAGE);
  BasePanel* win = Panel(UIPanelType::WIN_PAGE);
  world.TakeLifeCycleLines();

  stack().ReplacePanel(*skin, UIPanelType::WIN_PAGE);
  EXPECT_EQ(world.StackNames(), (Names{"HomePage", "WinPage", "QuitPage"}));
  EXPECT_FALSE(skin->IsShown());
  EXPECT_TRUE(win->IsShown());
  EXPECT_FALSE(win->IsInteractable());
  EXPECT_LT(win->gameObject().SiblingIndex(), quit->gameObject().SiblingIndex());
  EXPECT_EQ(world.TakeLifeCycleLines(), (Lines{"SkinPage>>Exit", "WinPage>>Enter"}));

  // Replaced once, the screen has gone: a second replacement would enter the win screen again.
  stack().ReplacePanel(*skin, UIPanelType::WIN_PAGE);
  stack().ResetStackFrom(*skin, UIPanelType::HOME_PAGE);
  EXPECT_EQ(world.StackNames(), (Names{"HomePage", "WinPage", "QuitPage"}));
  EXPECT_TRUE(world.TakeLifeCycleLines().empty());

  EXPECT_TRUE(stack().BackToLastPanel());
  EXPECT_TRUE(win->IsInteractable());
  stack().ResetStackFrom(*win, UIPanelType::HOME_PAGE);
  EXPECT_EQ(world.StackNames(), (Names{"HomePage"}));
}

TEST_F(PanelStackTest, BackKeyPushesTheQuitScreenOverAnyScreen) {
  Boot();
  stack().PushPanel(UIPanelType::WIN_PAGE);
  world.TakeLifeCycleLines();

  world.Frame(true);

  EXPECT_EQ(world.StackNames(), (Names{"HomePage", "WinPage", "QuitPage"}));
  // The win screen does not log a pause of its own.
  EXPECT_EQ(world.TakeLifeCycleLines(), (Lines{"QuitPage>>Enter"}));
  world.Frame();
  EXPECT_EQ(world.StackNames(), (Names{"HomePage", "WinPage", "QuitPage"}));
}

TEST_F(PanelStackTest, ShowDownFetchesTheHousePageWithoutEnteringIt) {
  Boot();
  stack().ShowDown(2);
  auto* house = dynamic_cast<HousePage*>(Panel(UIPanelType::HOUSE_PAGE));
  ASSERT_NE(house, nullptr);
  EXPECT_EQ(world.StackNames(), (Names{"HomePage"}));
  EXPECT_TRUE(world.TakeLifeCycleLines().empty());
}

TEST_F(PanelStackTest, RefreshForgetsTheTableAndTheStackWithoutExiting) {
  Boot();
  stack().PushPanel(UIPanelType::WIN_PAGE);
  world.TakeLifeCycleLines();

  stack().RefreshDataOnSwitchScene();

  EXPECT_TRUE(stack().mPanelStack.empty());
  EXPECT_EQ(stack().PanelPath(UIPanelType::WIN_PAGE), nullptr);
  EXPECT_TRUE(home->IsShown());
  EXPECT_TRUE(world.TakeLifeCycleLines().empty());
  // Pooled panels are still there; types never created can no longer be.
  EXPECT_EQ(Panel(UIPanelType::HOME_PAGE), home);
  EXPECT_EQ(Panel(UIPanelType::LOSE_PAGE), nullptr);
}

}  // namespace
