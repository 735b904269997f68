/*
 * Checks how a StringTable is parsed and filled, and how Resources picks a text by language. The
 * plain tests call StringTable directly; the fixture's tests write one JSON table per language
 * under "Lang" and ask Resources. A lookup goes to the chosen language first, then to the default
 * table, and finally falls back to the key itself.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AssetFolder.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StringTable.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Placeholders count from zero: with the arguments 3, 4 and 5, "{1} before {0}" gives "4 before
// 3". An index past the last argument, such as {3}, stays in the text as written.
TEST(StringTableTest, FillReplacesNumberedPlaceholdersOnly) {
  const struct {
    const char* pattern;
    const char* filled;
  } cases[] = {
      {"第{0}天", "第3天"},
      {"{0} ({1}/{2})", "3 (4/5)"},
      {"{1} before {0}", "4 before 3"},
      {"{3} has no argument", "{3} has no argument"},
      {"{x} {} {", "{x} {} {"},
      {"no placeholder", "no placeholder"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StringTable::Fill(c.pattern, {"3", "4", "5"}), c.filled) << c.pattern;
}

TEST(StringTableTest, OnlyAnObjectOfStringsIsATable) {
  std::string error;
  EXPECT_FALSE(StringTable::FromJson(Json::array(), error));
  // The JSON library turns a brace list of pairs that start with strings into an object, so this
  // is {"a": "x", "b": 2}. One value that is not a string refuses the whole table, and the error
  // names its key.
  EXPECT_FALSE(StringTable::FromJson(Json{{"a", "x"}, {"b", 2}}, error));
  EXPECT_NE(error.find("'b'"), std::string::npos) << error;
  const auto table = StringTable::FromJson(Json{{"a", "x"}}, error);
  ASSERT_TRUE(table);
  ASSERT_NE(table->Find("a"), nullptr);
  EXPECT_EQ(*table->Find("a"), "x");
  EXPECT_EQ(table->Find("b"), nullptr);
}

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    folder.Write("Lang/zh.json",
                 R"({"win.title": "恭喜过关", "sign.day": "第{0}天", "zh.only": "仅"})");
    folder.Write("Lang/en.json", R"({"win.title": "Level cleared!", "sign.day": "Day {0}"})");
    folder.Write("Lang/xx.json", R"(["not", "a", "table"])");
    resources.SetRoot(folder.Root());
  }
  void TearDown() override { Log::SetEchoToStderr(true); }

  testing::AssetFolder folder;
  Scene scene;
  Resources& resources = scene.System<Resources>();
  LogCapture log;
};

TEST_F(LanguageTest, TheLanguageTableFirstThenTheDefaultLanguage) {
  // No language has been set yet, so this comes from the default table, zh.
  EXPECT_EQ(resources.String("win.title"), "恭喜过关");
  resources.SetLanguage("en");
  EXPECT_EQ(resources.String("win.title"), "Level cleared!");
  EXPECT_EQ(resources.String("sign.day", {"2"}), "Day 2");
  EXPECT_EQ(resources.String("zh.only"), "仅");  // not yet written in English
  // FindString reports an absent key as such, where String would return the key.
  EXPECT_FALSE(resources.FindString("nowhere"));
}

TEST_F(LanguageTest, AMissingKeyOrTableShowsTheKeyAndIsLoggedOnce) {
  resources.SetLanguage("xx");
  // The xx file is valid JSON but not an object, so the lookup falls through to the default table.
  EXPECT_EQ(resources.String("win.title"), "恭喜过关");
  EXPECT_TRUE(log.Contains("Lang/xx"));
  EXPECT_EQ(resources.String("nowhere"), "nowhere");
  EXPECT_EQ(resources.String("nowhere"), "nowhere");
  // Two lookups of the same absent key leave a single line, which keeps a text asked for
  // repeatedly from flooding the log.
  EXPECT_EQ(log.Count("'nowhere'"), 1u);
}

}  // namespace
}  // namespace engine
