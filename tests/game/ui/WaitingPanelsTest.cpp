#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "PanelScene.h"
#include "game/ui/UIRoot.h"
#include "support/ComingFiles.h"

using Names = std::vector<std::string>;

namespace {

// The game's panels, with some of their pictures still on their way: the win page waits for
// its theme pictures, the house page for the house pictures.
class WaitingPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scene.System<engine::Resources>().SetArrivals(coming);
    ASSERT_NE(UIRoot::Instance, nullptr);
    UIRoot::Instance->OnInit();  // the in-level screen, whose pictures are all here
    ASSERT_EQ(world.StackNames(), (Names{"HomePage"}));
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame();
  }
  // The files land: the platform tells the resources, as the browser's does each frame.
  void Land(const std::string& prefix) {
    std::erase_if(coming->coming, [&](const std::string& f) { return f.starts_with(prefix); });
    world.scene.System<engine::Resources>().Arrived();
  }
  UIManager& stack() { return *world.manager; }

  PanelScene world;
  UIRoot* root = world.canvas->AddComponent<UIRoot>();
  std::shared_ptr<testing_support::ComingFiles> coming =
      std::make_shared<testing_support::ComingFiles>(
          std::set<std::string>{"Theme/1/1.png", "Theme/2/2.png", "House/Picture/0/Stage0.png"});
};

TEST_F(WaitingPanelsTest, AScreenWaitsForItsPicturesWithTheGameGoingOn) {
  stack().PushPanel(UIPanelType::WIN_PAGE);
  Frames(30);
  EXPECT_EQ(world.StackNames(), (Names{"HomePage"}));
  EXPECT_TRUE(stack().WaitingForPictures());
  // The platform is asked to bring the theme pictures sooner.
  EXPECT_TRUE(std::any_of(coming->hurried.begin(), coming->hurried.end(),
                          [](const std::string& prefix) { return prefix.starts_with("Theme/"); }));

  Land("Theme/");
  Frames(1);
  EXPECT_EQ(world.StackNames(), (Names{"HomePage", "WinPage"}));
  EXPECT_FALSE(stack().WaitingForPictures());
}

TEST_F(WaitingPanelsTest, PushesAfterAWaitingOneKeepTheirOrder) {
  stack().PushPanel(UIPanelType::WIN_PAGE);
  stack().PushPanel(UIPanelType::QUIT_PAGE);  // all here, but asked for after the win page
  Frames(3);
  EXPECT_EQ(world.StackNames(), (Names{"HomePage"}));

  Land("Theme/");
  Frames(1);
  EXPECT_EQ(world.StackNames(), (Names{"HomePage", "WinPage", "QuitPage"}));
}

TEST_F(WaitingPanelsTest, TheTwoArgumentPushWaitsAndThenClearsTheStackAsAsked) {
  stack().PushPanel(UIPanelType::QUIT_PAGE);
  ASSERT_EQ(world.StackNames(), (Names{"HomePage", "QuitPage"}));
  stack().PushPanel(UIPanelType::HOUSE_PAGE, false);
  Frames(3);
  EXPECT_EQ(world.StackNames(), (Names{"HomePage", "QuitPage"}));

  Land("House/Picture/");
  Frames(1);
  EXPECT_EQ(world.StackNames(), (Names{"HousePage"}));
}

TEST_F(WaitingPanelsTest, ABackPressWhileAScreenWaitsGivesItUp) {
  stack().PushPanel(UIPanelType::WIN_PAGE);
  world.Frame(/*backKey=*/true);
  EXPECT_FALSE(stack().WaitingForPictures());
  EXPECT_EQ(world.StackNames(), (Names{"HomePage"}));  // and no quit screen either

  Land("Theme/");
  Frames(3);
  EXPECT_EQ(world.StackNames(), (Names{"HomePage"}));
  world.Frame(/*backKey=*/true);  // with nothing waiting, back asks to quit as before
  EXPECT_EQ(world.StackNames(), (Names{"HomePage", "QuitPage"}));
}

}  // namespace
