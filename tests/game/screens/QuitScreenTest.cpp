#include <gtest/gtest.h>

#include <filesystem>

#include "ScreenScenario.h"
#include "SourcePaths.h"
#include "engine/app/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/GameComponents.h"
#include "game/screens/AndroidEventListener.h"
#include "game/screens/QuitPage.h"
#include "game/ui/UIManager.h"
#include "platform/headless/HeadlessPlatform.h"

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

// The program as it runs from its command line: the loop ends on the quit control.
TEST(QuitProgram, RunReturnsExitCodeZeroRightAfterTheQuitControl) {
  const auto dataDir = std::filesystem::temp_directory_path() / "unpark-quit-program";
  std::filesystem::remove_all(dataDir);
  auto platform = std::make_unique<engine::HeadlessPlatform>();
  long lastFrame = 0;
  engine::Vec2 quitAt{0.0f};
  const engine::Runtime::Driver driver = [&](engine::Scene& scene, long frame) {
    lastFrame = frame;
    if (frame == 30) scene.input().PressKey(engine::Key::Back);
    if (frame == 32) {
      auto* quit = dynamic_cast<QuitPage*>(UIManager::Instance->GetPanel(UIPanelType::QUIT_PAGE));
      const auto corners =
          quit->btnQuit->gameObject().GetComponent<engine::RectTransform>()->ScreenCorners();
      quitAt = (corners[0] + corners[2]) * 0.5f;
      scene.input().Press(quitAt);
    }
    if (frame == 33) scene.input().Release(quitAt);
  };
  engine::RuntimeOptions options;
  options.assetsRoot = UNPARK_SOURCE_ASSETS;
  options.dataDir = dataDir.string();
  options.registerComponents = RegisterGameComponents;
  int exitCode = -1;
  {
    engine::Runtime runtime(options, std::move(platform));
    runtime.SetDriver(driver);
    ASSERT_TRUE(runtime.Boot());
    exitCode = runtime.Run(600);
  }
  std::filesystem::remove_all(dataDir);
  EXPECT_EQ(exitCode, 0);
  EXPECT_LE(lastFrame, 34) << "the loop went on after the quit";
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
