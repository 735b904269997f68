#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "AssetFolder.h"
#include "SourcePaths.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using testing::AssetFolder;

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    resources.SetRoot(folder.Root());
  }
  void TearDown() override { Log::SetEchoToStderr(true); }

  AssetFolder folder;
  Scene scene;
  Resources& resources = scene.System<Resources>();
  LogCapture log;
};

// Rows top first: the top row holds what premultiplied or colour-managed decoding would
// change, the bottom row tells transparent black from black.
const std::vector<Rgba8> kLevelPixels = {
    {255, 255, 255, 0}, {12, 34, 56, 78}, {200, 100, 50, 255},
    {0, 0, 0, 0},       {0, 0, 0, 255},   {1, 2, 3, 254},
};

TEST_F(ResourcesTest, TextureKeepsTheFilesExactChannels) {
  folder.WritePng("Level/7.png", 3, 2, kLevelPixels);
  std::shared_ptr<Texture> texture = resources.LoadTexture("Level/7");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->path, "Level/7");
  EXPECT_EQ(texture->width, 3);
  EXPECT_EQ(texture->height, 2);
  // y counts from the bottom row.
  EXPECT_EQ(texture->GetPixel(0, 1), (Rgba8{255, 255, 255, 0}));
  EXPECT_EQ(texture->GetPixel(1, 1), (Rgba8{12, 34, 56, 78}));
  EXPECT_EQ(texture->GetPixel(2, 1), (Rgba8{200, 100, 50, 255}));
  EXPECT_EQ(texture->GetPixel(0, 0), (Rgba8{0, 0, 0, 0}));
  EXPECT_EQ(texture->GetPixel(1, 0), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(texture->GetPixel(2, 0), (Rgba8{1, 2, 3, 254}));
  EXPECT_NE(texture->GetPixel(0, 0), texture->GetPixel(1, 0));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, TextureWithoutAlphaIsOpaque) {
  const std::vector<uint8_t> rgb = {0, 0, 0, 10, 20, 30};
  std::vector<uint8_t> png;
  stbi_write_png_to_func(
      [](void* out, void* data, int size) {
        auto* bytes = static_cast<uint8_t*>(data);
        static_cast<std::vector<uint8_t>*>(out)->insert(
            static_cast<std::vector<uint8_t>*>(out)->end(), bytes, bytes + size);
      },
      &png, 2, 1, 3, rgb.data(), 6);
  folder.Write("Level/1.png", png);
  std::shared_ptr<Texture> texture = resources.LoadTexture("Level/1");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->GetPixel(0, 0), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(texture->GetPixel(1, 0), (Rgba8{10, 20, 30, 255}));
}

struct BadResource {
  const char* what;
  const char* file;  // written before loading; nullptr writes nothing
  std::string content;
  std::function<bool(Resources&)> loads;  // true when something came back
  const char* path;
  const char* reason;
};

TEST_F(ResourcesTest, MissingOrMalformedResourceIsLoggedWithPathAndReason) {
  const std::vector<uint8_t> png = testing::EncodePng(3, 2, kLevelPixels);
  const std::string cutPng(png.begin(), png.begin() + 45);
  const std::vector<BadResource> cases = {
      {"missing texture", nullptr, "", [](Resources& r) { return !!r.LoadTexture("Level/99"); },
       "Level/99", "no such file"},
      {"text as PNG", "Level/8.png", "hello",
       [](Resources& r) { return !!r.LoadTexture("Level/8"); }, "Level/8", "not a PNG"},
      {"truncated PNG", "Level/9.png", cutPng,
       [](Resources& r) { return !!r.LoadTexture("Level/9"); }, "Level/9", "runs past the end"},
      {"missing sprite", nullptr, "", [](Resources& r) { return !!r.LoadSprite("Img/Good/9"); },
       "Img/Good/9", "no such file"},
      {"missing text", nullptr, "", [](Resources& r) { return !!r.LoadText("Config/None"); },
       "Config/None", "neither .json nor .txt"},
      {"malformed JSON text", "UI/UIPanelType.json", "{\"infoList\": [",
       [](Resources& r) { return !!r.LoadText("UI/UIPanelType"); }, "UI/UIPanelType",
       "malformed JSON"},
      {"missing clip", nullptr, "", [](Resources& r) { return !!r.LoadClip("Sound/none"); },
       "Sound/none", "no such file"},
      {"missing template", nullptr, "", [](Resources& r) { return !!r.LoadTemplate("Car/9x2"); },
       "Car/9x2", "no such file"},
      {"malformed template JSON", "Car/3x2.json", "{\"name\": \"Car\",, }",
       [](Resources& r) { return !!r.LoadTemplate("Car/3x2"); }, "Car/3x2", "line 1, column"},
      {"template of the wrong shape", "Car/4x2.json", R"({"children": [{"position": [1, 2]}]})",
       [](Resources& r) { return !!r.LoadTemplate("Car/4x2"); }, "Car/4x2",
       "children[0]: 'position' must be an array of 3 numbers"},
      {"directory in place of a file", "Dir.png/inner.txt", "x",
       [](Resources& r) { return !!r.LoadTexture("Dir"); }, "Dir", "not a regular file"},
  };
  for (const BadResource& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.file) folder.Write(c.file, c.content);
    log.Clear();
    EXPECT_FALSE(c.loads(resources));
    ASSERT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Texts());
    const LogLine line = log.Lines()[0];
    EXPECT_EQ(line.level, LogLevel::Error);
    EXPECT_NE(line.text.find(std::string("'") + c.path + "'"), std::string::npos) << line.text;
    EXPECT_NE(line.text.find(folder.Root()), std::string::npos) << line.text;
    EXPECT_NE(line.text.find(c.reason), std::string::npos) << line.text;
  }
}

// A named pipe would block a reader until something writes into it: it is refused unread.
TEST_F(ResourcesTest, APipeInPlaceOfAFileIsRefusedWithoutWaiting) {
  const std::string pipe = folder.Root() + "/Level/7.png";
  std::filesystem::create_directories(folder.Root() + "/Level");
  struct stat made {};
  if (::mkfifo(pipe.c_str(), 0600) != 0 || ::stat(pipe.c_str(), &made) != 0 ||
      !S_ISFIFO(made.st_mode))
    GTEST_SKIP() << "this file system makes no named pipes";
  EXPECT_FALSE(resources.LoadTexture("Level/7"));
  EXPECT_TRUE(log.Contains("not a regular file")) << ::testing::PrintToString(log.Texts());
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused) {
  folder.Write("secret.txt", "x");
  const AssetFolder inner;
  resources.SetRoot(inner.Root());
  for (const char* path : {"", "/etc/hostname", "../secret", "a/../../secret", "a\\b"}) {
    SCOPED_TRACE(path);
    log.Clear();
    EXPECT_FALSE(resources.LoadText(path));
    EXPECT_TRUE(log.Contains("stays inside")) << ::testing::PrintToString(log.Texts());
  }
}

TEST_F(ResourcesTest, SecondLoadReturnsTheSameObject) {
  folder.WritePng("Img/Good/3.png", 3, 2, kLevelPixels);
  folder.Write("Car/3x2.json", R"({"name": "Car"})");
  folder.Write("UI/UIPanelType.json", "{}");
  std::shared_ptr<Texture> texture = resources.LoadTexture("Img/Good/3");
  std::shared_ptr<Sprite> sprite = resources.LoadSprite("Img/Good/3");
  ASSERT_TRUE(texture && sprite);
  EXPECT_EQ(resources.LoadTexture("Img/Good/3"), texture);
  EXPECT_EQ(resources.LoadSprite("Img/Good/3"), sprite);
  EXPECT_EQ(sprite->texture, texture);
  EXPECT_EQ(resources.LoadTemplate("Car/3x2"), resources.LoadTemplate("Car/3x2"));
  EXPECT_EQ(resources.LoadText("UI/UIPanelType"), resources.LoadText("UI/UIPanelType"));

  // A new root forgets what the old one held.
  const AssetFolder other;
  other.WritePng("Img/Good/3.png", 1, 1, {{9, 9, 9, 9}});
  resources.SetRoot(other.Root());
  std::shared_ptr<Texture> reloaded = resources.LoadTexture("Img/Good/3");
  ASSERT_TRUE(reloaded);
  EXPECT_NE(reloaded, texture);
  EXPECT_EQ(reloaded->width, 1);
}

TEST_F(ResourcesTest, FailureIsNotCachedSoAFixedFileLoads) {
  EXPECT_FALSE(resources.LoadTemplate("Scene/Woman"));
  folder.Write("Scene/Woman.json", "{\"name\": ");
  EXPECT_FALSE(resources.LoadTemplate("Scene/Woman"));
  folder.Write("Scene/Woman.json", R"({"name": "Woman"})");
  std::shared_ptr<Template> woman = resources.LoadTemplate("Scene/Woman");
  ASSERT_TRUE(woman);
  EXPECT_EQ(woman->DefaultName(), "Woman");
}

TEST_F(ResourcesTest, TextPrefersJsonAndKeepsBytes) {
  const std::string chinese = "{\"title\": \"\xE9\x87\x91\xE5\xB8\x81\"}";  // 金币
  folder.Write("Config/House.json", chinese);
  folder.Write("Config/House.txt", "plain");
  folder.Write("Config/Note.txt", "line one\nline two\n");
  std::shared_ptr<TextAsset> house = resources.LoadText("Config/House");
  std::shared_ptr<TextAsset> note = resources.LoadText("Config/Note");
  ASSERT_TRUE(house && note);
  EXPECT_EQ(house->text, chinese);
  EXPECT_EQ(house->path, "Config/House");
  EXPECT_EQ(note->text, "line one\nline two\n");
}

TEST_F(ResourcesTest, SpriteIsTheWholeTextureUnlessItsSettingsSayOtherwise) {
  folder.WritePng("Img/Bad/1.png", 4, 8, std::vector<Rgba8>(32, {1, 2, 3, 4}));
  folder.WritePng("Img/Bad/2.png", 4, 8, std::vector<Rgba8>(32, {1, 2, 3, 4}));
  folder.Write("Img/Bad/2.sprite.json",
               R"({"rect": [1, 2, 3, 4], "pivot": [0, 1], "border": [1, 0, 1, 2],
                   "pixelsPerUnit": 50})");
  std::shared_ptr<Sprite> whole = resources.LoadSprite("Img/Bad/1");
  std::shared_ptr<Sprite> part = resources.LoadSprite("Img/Bad/2");
  ASSERT_TRUE(whole && part);
  EXPECT_EQ(whole->rect, Vec4(0, 0, 4, 8));
  EXPECT_EQ(whole->Size(), Vec2(4, 8));
  EXPECT_EQ(whole->pivot, Vec2(0.5f, 0.5f));
  EXPECT_EQ(whole->pixelsPerUnit, 100.0f);
  EXPECT_EQ(part->rect, Vec4(1, 2, 3, 4));
  EXPECT_EQ(part->pivot, Vec2(0, 1));
  EXPECT_EQ(part->border, Vec4(1, 0, 1, 2));
  EXPECT_EQ(part->pixelsPerUnit, 50.0f);
}

TEST_F(ResourcesTest, BadSpriteSettingsAreReported) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"rect": [2, 0, 3, 8]})", "does not fit"},
      {R"({"rect": [0, 0, 4]})", "'rect' must be an array of 4 numbers"},
      {R"({"border": [3, 0, 3, 0]})", "'border'"},
      {R"({"pixelsPerUnit": 0})", "'pixelsPerUnit' must be a positive number"},
      {R"({"pivto": [0, 0]})", "unknown member 'pivto'"},
      {R"([1, 2])", "must be a JSON object"},
      {R"({"rect": )", "malformed JSON"},
  };
  folder.WritePng("Img/S.png", 4, 8, std::vector<Rgba8>(32, {1, 2, 3, 4}));
  for (const auto& [settings, reason] : cases) {
    SCOPED_TRACE(settings);
    folder.Write("Img/S.sprite.json", settings);
    log.Clear();
    EXPECT_FALSE(resources.LoadSprite("Img/S"));
    EXPECT_TRUE(log.Contains(reason)) << ::testing::PrintToString(log.Texts());
    EXPECT_TRUE(log.Contains("S.sprite.json")) << ::testing::PrintToString(log.Texts());
  }
}

TEST_F(ResourcesTest, AssetsOfAnUnknownTypeAreRefused) {
  struct Unknown {};
  EXPECT_FALSE(resources.LoadAsset("Img/Good/1", typeid(Unknown)));
  EXPECT_TRUE(log.Contains("no loader"));
}

TEST(ResourcesRoot, ComesFromTheEnvironmentElseTheSourceTree) {
  const char* saved = std::getenv("UNPARK_ASSETS");
  const std::string previous = saved ? saved : "";
  setenv("UNPARK_ASSETS", "/tmp/elsewhere", 1);
  Scene scene;
  EXPECT_EQ(scene.System<Resources>().Root(), "/tmp/elsewhere");
  unsetenv("UNPARK_ASSETS");
  EXPECT_EQ(Resources::DefaultRoot(), UNPARK_SOURCE_ASSETS);
  scene.System<Resources>().SetRoot("/tmp/other");
  scene.System<Resources>().SetRoot("");
  EXPECT_EQ(scene.System<Resources>().Root(), UNPARK_SOURCE_ASSETS);
  if (saved) setenv("UNPARK_ASSETS", previous.c_str(), 1);
}

}  // namespace
}  // namespace engine
