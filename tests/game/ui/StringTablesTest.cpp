// The string tables under assets/Lang against the templates: every language has every key, and
// the default language's texts are the templates' own, so the Chinese screens read as written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "SourcePaths.h"
#include "engine/resources/StringTable.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;
using engine::StringTable;

const fs::path kAssets = UNPARK_SOURCE_ASSETS;

// Loads one language's table. A refused table is recorded as a failure and replaced by an empty
// one; EXPECT is used because ASSERT cannot return from a function that has a result.
StringTable Table(const std::string& language) {
  std::ifstream file(kAssets / "Lang" / (language + ".json"));
  std::string error;
  auto table = StringTable::FromJson(Json::parse(file), error);
  EXPECT_TRUE(table) << language << ": " << error;
  return table.value_or(StringTable());
}

// Drops the texts and the order, so two languages compare by keys alone.
std::set<std::string> Keys(const StringTable& table) {
  std::set<std::string> keys;
  for (const auto& [key, text] : table.Entries()) keys.insert(key);
  return keys;
}

// Calls found(text component) for every Text component of a template tree.
template <class Found>
void ForEachText(const Json& node, const Found& found) {
  // A Text object is reported and then searched as well, so Text components nested at any depth
  // are reached.
  if (node.is_object()) {
    if (node.value("type", "") == "Text") found(node);
    for (const auto& [name, child] : node.items()) ForEachText(child, found);
  } else if (node.is_array()) {
    for (const Json& child : node) ForEachText(child, found);
  }
}

TEST(StringTablesTest, EveryLanguageHasEveryKey) {
  const StringTable zh = Table("zh");
  // Without this floor, two empty tables would compare equal and pass.
  ASSERT_GT(zh.Entries().size(), 40u);
  EXPECT_EQ(Keys(Table("en")), Keys(zh));
}

TEST(StringTablesTest, TheTemplatesKeysExistAndTheirChineseIsTheTemplatesText) {
  const StringTable zh = Table("zh");
  int keyed = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
    // Files in Lang are the string tables themselves, not templates.
    if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "Lang")
      continue;
    std::ifstream file(entry.path());
    // Parsing without exceptions turns malformed JSON into a discarded value, neither object nor
    // array, so the walk finds no texts in it.
    const Json tree = Json::parse(file, nullptr, false);
    ForEachText(tree, [&](const Json& text) {
      const std::string key = text.value("key", "");
      // Leaves only the lambda: a Text without a key is skipped and the walk goes on. The ASSERT
      // below likewise ends just this one Text.
      if (key.empty()) return;
      ++keyed;
      const std::string* pattern = zh.Find(key);
      ASSERT_NE(pattern, nullptr) << entry.path() << ": no text for " << key;
      const auto args = text.value("keyArgs", std::vector<std::string>{});
      EXPECT_EQ(StringTable::Fill(*pattern, args), text.value("text", ""))
          << entry.path() << " " << key;
    });
  }
  // Guards against a walk that met hardly any keyed texts and so compared nothing.
  EXPECT_GT(keyed, 40);
}

}  // namespace
