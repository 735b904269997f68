/*
 * Checks the confirmation dialog and the panels that ask their questions through it, inside a
 * running game scene. AlertPanel::Instance points at the placed dialog and is null without one, so
 * a test places the dialog before it calls the other panels' handlers. Placing a panel does not
 * push it, so StackNames shows only what went through the panel stack.
 */
#include <gtest/gtest.h>

#include "ScreenScenario.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "game/screens/AlertPanel.h"
#include "game/screens/ConnectPanel.h"
#include "game/screens/HomePanel.h"
#include "game/screens/WelcomePanel.h"

namespace {

// A scene that places the dialog itself under its canvas, beside the game's panel stack.
class AlertDialog : public ScreenScenario {
 protected:
  AlertPanel& PlaceDialog() {
    auto made = game->scene().System<engine::Resources>().LoadTemplate("UI/Panel/AlertPanel");
    engine::GameObject* dialog =
        made->Instantiate(game->scene(), game->scene().FindObject("Canvas"));
    return *dialog->GetComponent<AlertPanel>();
  }
  // Adds the bare component to an empty object, with no template behind it, so the tests call its
  // handlers directly instead of clicking buttons.
  template <class P>
  P& PlacePanel() {
    engine::GameObject& object =
        game->scene().CreateObject("Panel", game->scene().FindObject("Canvas"));
    return *object.AddComponent<P>();
  }
};

TEST_F(AlertDialog, ShowAlertSetsTheQuestionAndMakesTheActionTheOnlyConfirmListener) {
  AlertPanel& dialog = PlaceDialog();
  ASSERT_EQ(AlertPanel::Instance, &dialog);
  int first = 0, second = 0;
  // Separate counters tell replacing from adding: if listeners piled up, one click would raise
  // both.
  dialog.ShowAlert([&] { ++first; }, "one?");
  dialog.ShowAlert([&] { ++second; }, "two?");
  EXPECT_EQ(dialog.alertText->text, "two?");
  dialog.confirmButton->Click();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(StackNames(), std::vector<std::string>{"HomePage"}) << "it does not show itself";
}

TEST_F(AlertDialog, CancelClosesTheTopPanel) {
  AlertPanel& dialog = PlaceDialog();
  // The dialog was never pushed, so what cancel closes here is the win page on top of the stack.
  Push(UIPanelType::WIN_PAGE);
  dialog.cancelButton->Click();
  EXPECT_EQ(StackNames(), std::vector<std::string>{"HomePage"});
}

TEST_F(AlertDialog, ConnectAndHomePanelsAskTheirQuestionThroughTheDialog) {
  AlertPanel& dialog = PlaceDialog();
  PlacePanel<ConnectPanel>().ResetPasswordButtonOnClick();
  EXPECT_EQ(dialog.alertText->text, "修改密码成功! 是否开始办理业务?");
  dialog.confirmButton->Click();  // goes nowhere
  PlacePanel<HomePanel>().SignOutButtonOnClick();
  EXPECT_EQ(dialog.alertText->text, "是否注销当前账号?");
  // Two questions have been asked by now; a count of 1 shows the second action replaced the first.
  EXPECT_EQ(dialog.confirmButton->onClick.ListenerCount(), 1u);
  PlacePanel<WelcomePanel>().ConnectButonOnClick();
  EXPECT_EQ(StackNames(), std::vector<std::string>{"HomePage"});
}

TEST_F(AlertDialog, WithoutADialogTheirButtonsDoNothing) {
  ASSERT_EQ(AlertPanel::Instance, nullptr);
  PlacePanel<ConnectPanel>().ResetPasswordButtonOnClick();
  PlacePanel<HomePanel>().SignOutButtonOnClick();
  EXPECT_EQ(StackNames(), std::vector<std::string>{"HomePage"});
}

TEST_F(AlertDialog, EveryPanelLogsEachStepOfItsLifeCycle) {
  AlertPanel& dialog = PlaceDialog();
  ConnectPanel& connect = PlacePanel<ConnectPanel>();
  // Cleared after both panels are placed, so that setup messages cannot upset the exact list
  // compared below.
  game->log().Clear();
  for (BasePanel* panel : {static_cast<BasePanel*>(&dialog), static_cast<BasePanel*>(&connect)}) {
    panel->OnEnter();
    panel->OnPause();
    panel->OnResume();
    panel->OnExit();
  }
  EXPECT_EQ(
      game->log().Texts(),
      (std::vector<std::string>{"AlertPanel>>Enter", "AlertPanel>>Pause", "AlertPanel>>Resume",
                                "AlertPanel>>Exit", "ConnectPanel>>Enter", "ConnectPanel>>Pause",
                                "ConnectPanel>>Resume", "ConnectPanel>>Exit"}));
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_FALSE(connect.IsInteractable());
}

TEST_F(AlertDialog, TheDialogForgetsItselfWhenDestroyed) {
  AlertPanel& dialog = PlaceDialog();
  game->scene().Destroy(dialog.gameObject());
  // Destruction completes at the end of a frame, so one has to run before Instance is read.
  game->RunFrames(1);
  EXPECT_EQ(AlertPanel::Instance, nullptr);
}

}  // namespace
