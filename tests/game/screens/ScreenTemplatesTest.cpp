#include <gtest/gtest.h>

#include "ScreenScenario.h"
#include "game/ui/BasePanel.h"

namespace {

class ScreenTemplates : public ScreenScenario, public ::testing::WithParamInterface<UIPanelType> {};

// Every widget the screen names is there: a missing object or component would be logged
// with the template's path while the panel is built.
TEST_P(ScreenTemplates, BuildWithoutAComplaint) {
  game->log().Clear();
  ASSERT_NE(PanelOf(GetParam()), nullptr);
  for (const engine::LogLine& line : game->log().Lines())
    EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

INSTANTIATE_TEST_SUITE_P(ResultScreens, ScreenTemplates,
                         ::testing::Values(UIPanelType::WIN_PAGE, UIPanelType::LOSE_PAGE,
                                           UIPanelType::SKIN_PAGE, UIPanelType::TREASURE_PAGE,
                                           UIPanelType::QUIT_PAGE));

}  // namespace
