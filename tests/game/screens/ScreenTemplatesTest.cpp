#include <gtest/gtest.h>

#include <string>

#include "ScreenScenario.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "game/ui/BasePanel.h"

namespace {

// Every widget a screen names is there: a missing object or component, or a field of the
// wrong form, would be logged with the template's path as the panel is built.
void ExpectNoComplaint(const engine::LogCapture& log) {
  for (const engine::LogLine& line : log.Lines())
    EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

class ScreenTemplates : public ScreenScenario, public ::testing::WithParamInterface<UIPanelType> {};

TEST_P(ScreenTemplates, BuildWithoutAComplaint) {
  game->log().Clear();
  ASSERT_NE(PanelOf(GetParam()), nullptr);
  ExpectNoComplaint(game->log());
}

INSTANTIATE_TEST_SUITE_P(ResultScreens, ScreenTemplates,
                         ::testing::Values(UIPanelType::WIN_PAGE, UIPanelType::LOSE_PAGE,
                                           UIPanelType::SKIN_PAGE, UIPanelType::TREASURE_PAGE,
                                           UIPanelType::QUIT_PAGE));

class PlacedTemplates : public ScreenScenario, public ::testing::WithParamInterface<std::string> {};

// The templates a scene places itself.
TEST_P(PlacedTemplates, BuildWithoutAComplaint) {
  game->log().Clear();
  auto made = game->scene().System<engine::Resources>().LoadTemplate(GetParam());
  ASSERT_NE(made, nullptr);
  ASSERT_NE(made->Instantiate(game->scene(), game->scene().FindObject("Canvas")), nullptr);
  ExpectNoComplaint(game->log());
}

INSTANTIATE_TEST_SUITE_P(Panels, PlacedTemplates,
                         ::testing::Values("UI/Panel/AlertPanel", "UI/Panel/BackKeyListener",
                                           "UI/Panel/BackKeyHint", "UI/Panel/TreasureChest"));

}  // namespace
