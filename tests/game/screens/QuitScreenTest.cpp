#include <gtest/gtest.h>

#include "ScreenScenario.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "game/screens/AndroidEventListener.h"
#include "game/screens/QuitPage.h"
#include "game/ui/UIManager.h"

namespace {

class QuitScreen : public ScreenScenario {
 protected:
  QuitPage& Quit() { return Panel<QuitPage>(UIPanelType::QUIT_PAGE); }
  void PressBack() {
    game->PressKey(engine::Key::Back);
    game->RunFrames(1);
  }
};

TEST_F(QuitScreen, EscapeOnTheInLevelScreenOpensItAndItsBackControlReturns) {
  PressBack();
  ASSERT_TRUE(IsOnTop(UIPanelType::QUIT_PAGE));
  EXPECT_EQ(HostCalls("showIntAd", "exit_game"), 1);
  Tap(Quit().btnBack);
  EXPECT_EQ(StackNames(), std::vector<std::string>{"HomePage"});
  EXPECT_FALSE(Quit().IsShown());
  EXPECT_FALSE(game->scene().application().quitRequested);
}

TEST_F(QuitScreen, ItsQuitControlEndsTheProgramWithExitCodeZero) {
  PressBack();
  ASSERT_TRUE(IsOnTop(UIPanelType::QUIT_PAGE));
  Tap(Quit().btnQuit);
  EXPECT_TRUE(game->scene().application().quitRequested);
  EXPECT_EQ(game->scene().application().exitCode, 0);
}

// The other back-key scheme, in a scene that carries the listener and not the panel stack's
// own check.
class BackKeyListener : public QuitScreen {
 protected:
  void SetUp() override {
    QuitScreen::SetUp();
    UIManager::Instance->SetEnabled(false);
    auto made = game->scene().System<engine::Resources>().LoadTemplate("UI/Panel/BackKeyListener");
    ASSERT_NE(made, nullptr);
    listener = made->Instantiate(game->scene())->GetComponent<AndroidEventListener>();
    ASSERT_NE(listener, nullptr);
  }
  bool HintShown() const { return Shown(listener->hintLable); }
  bool Quitting() { return game->scene().application().quitRequested; }

  AndroidEventListener* listener = nullptr;
};

TEST_F(BackKeyListener, TwoPressesHalfASecondApartOnTheInLevelScreenQuit) {
  ASSERT_TRUE(listener->hintLable);
  EXPECT_EQ(listener->hintLable->Parent()->name(), "Canvas");
  EXPECT_FALSE(HintShown());
  PressBack();
  EXPECT_TRUE(HintShown());
  EXPECT_EQ(listener->mEscapeTimes, 1);
  EXPECT_FALSE(Quitting());
  game->RunSeconds(0.5f);
  PressBack();
  EXPECT_TRUE(Quitting());
  EXPECT_EQ(game->scene().application().exitCode, 0);
  EXPECT_TRUE(game->log().Contains("Application.Quit"));
  EXPECT_FALSE(IsOnTop(UIPanelType::QUIT_PAGE)) << "this scheme has no quit screen";
}

TEST_F(BackKeyListener, TwoPressesOneAndAHalfSecondsApartShowTheHintTwiceAndDoNotQuit) {
  PressBack();
  EXPECT_TRUE(HintShown());
  game->RunSeconds(1.05f);
  EXPECT_FALSE(HintShown());
  EXPECT_EQ(listener->mEscapeTimes, 0);
  game->RunSeconds(0.45f);
  PressBack();
  EXPECT_TRUE(HintShown());
  EXPECT_EQ(listener->mEscapeTimes, 1);
  EXPECT_FALSE(Quitting());
}

TEST_F(BackKeyListener, APressOverTheWinScreenClosesItAndCountsNothing) {
  Push(UIPanelType::WIN_PAGE);
  PressBack();
  EXPECT_EQ(StackNames(), std::vector<std::string>{"HomePage"});
  EXPECT_EQ(listener->mEscapeTimes, 0);
  EXPECT_FALSE(HintShown());
}

TEST_F(BackKeyListener, WithoutAHintLabelItStillCountsAndQuits) {
  auto& bare = game->scene().CreateObject("BareListener");
  AndroidEventListener* plain = bare.AddComponent<AndroidEventListener>();
  listener->SetEnabled(false);
  EXPECT_FALSE(plain->hintLable);
  PressBack();
  EXPECT_EQ(plain->mEscapeTimes, 1);
  PressBack();
  EXPECT_TRUE(Quitting());
}

}  // namespace
