/*
 * Follows a panel from its name in the table to a live object: name to UIPanelType, JSON row to
 * UIPanelInformation, table to template path, and template to a panel component under the canvas.
 * The shipped assets are checked first, type by type. PanelFaultsTest then writes its own asset
 * root into a temporary folder, with rows and templates that cannot be used, and expects each to
 * be logged while the stack stays as it was. Its files must be on disk before a PanelScene is
 * built, because the table is read during construction.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "PanelScene.h"
#include "game/ui/UIPanelInformation.h"
#include "game/ui/UIPanelType.h"

namespace {

// One expected row. The panelClass is compared with TypeName() letter for letter, so "SignPanle"
// has to stay spelled as the class reports it. kTypes is sized by kUIPanelTypeCount, so a new type
// without a row here leaves a last row with null strings.
struct TypeRow {
  UIPanelType type;
  const char* name;
  const char* panelClass;
};

// Every type with its table name and the panel class its template must carry.
constexpr std::array<TypeRow, kUIPanelTypeCount> kTypes = {{
    {UIPanelType::HOUSE_PAGE, "HOUSE_PAGE", "HousePage"},
    {UIPanelType::SHOP_PAGE, "SHOP_PAGE", "ShopPage"},
    {UIPanelType::HOME_PAGE, "HOME_PAGE", "HomePage"},
    {UIPanelType::SIGN_PAGE, "SIGN_PAGE", "SignPage"},
    {UIPanelType::SIGN_PANEL, "SIGN_PANEL", "SignPanle"},
    {UIPanelType::WIN_PAGE, "WIN_PAGE", "WinPage"},
    {UIPanelType::LOSE_PAGE, "LOSE_PAGE", "LosePage"},
    {UIPanelType::SKIN_PAGE, "SKIN_PAGE", "SkinPage"},
    {UIPanelType::TREASURE_PAGE, "TREASURE_PAGE", "TreasurePage"},
    {UIPanelType::QUIT_PAGE, "QUIT_PAGE", "QuitPage"},
}};

TEST(UIPanelTypeTest, NamesMatchExactlyAndOnlyExactly) {
  for (const TypeRow& row : kTypes) {
    EXPECT_EQ(UIPanelTypeName(row.type), row.name);
    EXPECT_EQ(UIPanelTypeFromName(row.name), row.type) << row.name;
  }
  // Other case, a trailing space, an empty string and swapped letters all miss, so names are
  // neither trimmed nor case-folded.
  for (const char* wrong : {"home_page", "Home_Page", "HOME_PAGE ", "", "SIGN_PANLE"})
    EXPECT_EQ(UIPanelTypeFromName(wrong), std::nullopt) << '"' << wrong << '"';
  // A value outside the named types gives an empty name.
  EXPECT_EQ(UIPanelTypeName(static_cast<UIPanelType>(10)), "");
}

TEST(UIPanelInformationTest, RowTakesItsTypeFromTheNameOnly) {
  // The number 9 under panelType has no effect: the type comes from "WIN_PAGE" alone, and the
  // unknown note key is accepted.
  const auto row = nlohmann::json::parse(
                       R"({"panelTypeString": "WIN_PAGE", "path": "Panel/Win", "panelType": 9,
                           "note": "ignored"})")
                       .get<UIPanelInformation>();
  EXPECT_EQ(row.panelType, UIPanelType::WIN_PAGE);
  EXPECT_EQ(row.path, "Panel/Win");

  // A name that is not a string and a missing path do not throw; they give no type and an empty
  // path.
  const auto bare = nlohmann::json::parse(R"({"panelTypeString": 5})").get<UIPanelInformation>();
  EXPECT_EQ(bare.panelType, std::nullopt);
  EXPECT_EQ(bare.path, "");
}

// The shipped table: every type once, and each template carries the class its callers expect.
TEST(ShippedPanelTableTest, EveryTypeHasATemplateWithItsPanelClass) {
  PanelScene world;
  EXPECT_FALSE(world.log.Contains("UI/UIPanelType")) << "the table loads cleanly";
  for (const TypeRow& row : kTypes) {
    ASSERT_NE(world.manager->PanelPath(row.type), nullptr) << row.name;
    BasePanel* panel = world.manager->GetPanel(row.type);
    ASSERT_NE(panel, nullptr) << row.name;
    EXPECT_EQ(panel->TypeName(), row.panelClass);
    // The name is filled in by the panel's creation set-up, so this also shows that GetPanel ran
    // it.
    EXPECT_EQ(panel->PanelName(), std::string(row.panelClass) + ">>");
    EXPECT_EQ(panel->gameObject().Parent(), world.canvas);
  }
  EXPECT_TRUE(world.TakeLifeCycleLines().empty());
  for (const auto& line : world.log.Lines())
    EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

// A table and templates of our own, with the faults resources can have.
class PanelFaultsTest : public ::testing::Test {
 protected:
  PanelFaultsTest() : root_(FreshFolder()) {}
  ~PanelFaultsTest() override {
    // With an error code, a folder that cannot be removed does not throw, which inside a
    // destructor would end the test program.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  void Write(const std::string& path, const std::string& text) {
    const auto file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete when Write returns.
    std::ofstream(file) << text;
  }
  // Names the object after its class, so StackNames() reports "HomePage" for UI/Home.json.
  void WritePanel(const std::string& path, const std::string& panelClass) {
    Write(path, R"({"name": ")" + panelClass +
                    R"(", "components": [{"type": "CanvasGroup"}, {"type": ")" + panelClass +
                    R"("}]})");
  }
  // The table below with the in-level screen pushed.
  std::unique_ptr<PanelScene> Boot() {
    WritePanel("UI/Home.json", "HomePage");
    WritePanel("UI/Win.json", "WinPage");
    // Same class as UI/Win.json, so only the stored path can tell which WIN_PAGE row was kept.
    WritePanel("UI/Second.json", "WinPage");
    Write("UI/Plain.json", R"({"name": "Plain"})");
    // Rows count from 0 in the log: row 2 repeats WIN_PAGE, row 3 points to a file that is not
    // written, row 4 to a template without a panel, and row 5 has a name in the wrong case. Paths
    // leave out "UI/" and ".json".
    Write("UI/UIPanelType.json", R"({"infoList": [
        {"panelTypeString": "HOME_PAGE", "path": "Home"},
        {"panelTypeString": "WIN_PAGE", "path": "Win"},
        {"panelTypeString": "WIN_PAGE", "path": "Second"},
        {"panelTypeString": "LOSE_PAGE", "path": "Missing"},
        {"panelTypeString": "SKIN_PAGE", "path": "Plain"},
        {"panelTypeString": "Quit_Page", "path": "Home"}]})");
    auto world = std::make_unique<PanelScene>(root_.string());
    world->manager->PushPanel(UIPanelType::HOME_PAGE);
    return world;
  }
  // Pushing the type, in either form, leaves the in-level screen on top and taking input.
  void ExpectPushChangesNothing(PanelScene& world, UIPanelType type, const std::string& logged) {
    BasePanel* home = world.manager->TopPanel();
    // The true form pops the current panel and the false form pops them all, so a type that cannot
    // be created must be noticed before anything is popped, or HomePage would exit.
    for (int form = 0; form < 3; ++form) {
      // Cleared for each form, so a message from the previous one cannot satisfy the check.
      world.log.Clear();
      if (form == 0) world.manager->PushPanel(type);
      if (form == 1) world.manager->PushPanel(type, true);
      if (form == 2) world.manager->PushPanel(type, false);
      world.Frame();
      EXPECT_TRUE(world.log.Contains(logged)) << "form " << form;
      EXPECT_EQ(world.StackNames(), (std::vector<std::string>{"HomePage"})) << "form " << form;
      EXPECT_TRUE(home->IsShown());
      EXPECT_TRUE(home->IsInteractable());
      // Comes after the Contains check because TakeLifeCycleLines empties the log.
      EXPECT_TRUE(world.TakeLifeCycleLines().empty()) << "form " << form;
    }
  }

  static std::filesystem::path FreshFolder() {
    std::random_device rd;
    for (;;) {
      auto path =
          std::filesystem::temp_directory_path() / ("unpark-panels-" + std::to_string(rd()));
      // create_directory returns false when the folder already exists, so a number already in use
      // leads to another try and two runs never share a folder. Other failures throw.
      if (std::filesystem::create_directory(path)) return path;
    }
  }

  std::filesystem::path root_;
};

TEST_F(PanelFaultsTest, TableFaultsAreLoggedAndTheFirstRowOfATypeKept) {
  auto world = Boot();
  EXPECT_TRUE(world->log.Contains("row 2: WIN_PAGE is listed again"));
  EXPECT_TRUE(world->log.Contains("row 5: unknown panel type 'Quit_Page'"));
  ASSERT_NE(world->manager->PanelPath(UIPanelType::WIN_PAGE), nullptr);
  EXPECT_EQ(*world->manager->PanelPath(UIPanelType::WIN_PAGE), "Win");
  EXPECT_EQ(world->manager->PanelPath(UIPanelType::QUIT_PAGE), nullptr);
}

TEST_F(PanelFaultsTest, MissingTemplateIsLoggedAndThePushChangesNothing) {
  auto world = Boot();
  ExpectPushChangesNothing(*world, UIPanelType::LOSE_PAGE, "UI/Missing");
}

TEST_F(PanelFaultsTest, TemplateWithoutAPanelIsLoggedAndLeavesNothingBehind) {
  auto world = Boot();
  ExpectPushChangesNothing(*world, UIPanelType::SKIN_PAGE, "'UI/Plain' carries no panel");
  // Three pushes have each tried the template by now; no live object may remain from them.
  EXPECT_EQ(world->CountUnderCanvas("Plain"), 0);
}

TEST_F(PanelFaultsTest, TypeWithoutARowIsLoggedAndThePushChangesNothing) {
  auto world = Boot();
  // The "Quit_Page" row was refused for its case, which leaves QUIT_PAGE without a path.
  ExpectPushChangesNothing(*world, UIPanelType::QUIT_PAGE, "no row for QUIT_PAGE");
  // The back key pushes that same type: still nothing happens.
  world->Frame(true);
  EXPECT_EQ(world->StackNames(), (std::vector<std::string>{"HomePage"}));
}

TEST_F(PanelFaultsTest, MalformedTableLeavesAManagerThatShowsNothing) {
  // The text breaks off after a complete HOME_PAGE row, yet that row must not be used either: the
  // push below finds nothing to show.
  Write("UI/UIPanelType.json", R"({"infoList": [{"panelTypeString": "HOME_PAGE", )");
  PanelScene world(root_.string());
  EXPECT_TRUE(world.log.Contains("UI/UIPanelType"));
  world.manager->PushPanel(UIPanelType::HOME_PAGE);
  EXPECT_TRUE(world.manager->mPanelStack.empty());
  EXPECT_FALSE(world.manager->BackToLastPanel());
}

}  // namespace
