#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetFolder.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "support/ComingFiles.h"

namespace engine {
namespace {

using testing::AssetFolder;
using testing_support::ComingFiles;

class ResourceArrivalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoToStderr(false);
    resources.SetRoot(folder.Root());
    resources.SetArrivals(arrivals);
  }
  void TearDown() override { Log::SetEchoToStderr(true); }

  // The file comes: written into the folder and no longer announced.
  void Land(const std::string& file) { arrivals->coming.erase(file); }
  // What the platform does from the frame files land on: fill until nothing that came waits.
  int FillAll() {
    int calls = 1;
    while (resources.Arrived()) ++calls;
    return calls;
  }

  AssetFolder folder;
  Scene scene;
  Resources& resources = scene.System<Resources>();
  std::shared_ptr<ComingFiles> arrivals = std::make_shared<ComingFiles>();
  LogCapture log;
};

const std::vector<Rgba8> kArrivedRed(6, {255, 0, 0, 255});

TEST_F(ResourceArrivalsTest, PicturesAndSoundsLoadedBeforeTheyCameAreFilledInPlace) {
  arrivals->coming = {"UI/Coin.png", "UI/Coin.sprite.json", "Sound/hit.ogg"};
  const std::shared_ptr<Sprite> sprite = resources.LoadSprite("UI/Coin");
  const std::shared_ptr<AudioClip> clip = resources.LoadClip("Sound/hit");
  ASSERT_TRUE(sprite && clip);
  EXPECT_TRUE(sprite->Waiting());
  EXPECT_TRUE(clip->samples.empty());
  // Every load of the path shares the one waiting asset, and a look before it came changes
  // nothing.
  EXPECT_EQ(resources.LoadSprite("UI/Coin"), sprite);
  EXPECT_EQ(resources.LoadTexture("UI/Coin"), sprite->texture);
  resources.Arrived();
  EXPECT_TRUE(sprite->Waiting());
  const uint32_t revision = sprite->texture->revision;

  folder.WritePng("UI/Coin.png", 3, 2, kArrivedRed);
  folder.Write("UI/Coin.sprite.json", R"({"rect": [1, 0, 2, 2], "pixelsPerUnit": 50})");
  folder.Write("Sound/hit.ogg", testing::ShippedOgg("carHit"));
  Land("UI/Coin.png");
  Land("UI/Coin.sprite.json");
  Land("Sound/hit.ogg");
  FillAll();

  EXPECT_FALSE(sprite->Waiting());
  EXPECT_EQ(sprite->texture->width, 3);
  EXPECT_EQ(sprite->texture->GetPixel(0, 0), (Rgba8{255, 0, 0, 255}));
  EXPECT_NE(sprite->texture->revision, revision);  // the renderer uploads the new pixels
  EXPECT_EQ(sprite->rect, Vec4(1, 0, 2, 2));       // its settings came with it
  EXPECT_EQ(sprite->pixelsPerUnit, 50.0f);
  EXPECT_FALSE(clip->samples.empty());
  EXPECT_EQ(clip->name, "hit");
  EXPECT_EQ(resources.LoadSprite("UI/Coin"), sprite);
  EXPECT_TRUE(log.Lines().empty());
}

// A pack of sounds and pictures is filled over several frames, each frame a few, so that no
// frame stalls; nothing that came is left waiting.
TEST_F(ResourceArrivalsTest, AWholePackIsFilledAFewAssetsAFrame) {
  std::vector<std::shared_ptr<AudioClip>> clips;
  std::vector<std::shared_ptr<Sprite>> sprites;
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    arrivals->coming.insert("Sound/" + n + ".ogg");
    arrivals->coming.insert("UI/" + n + ".png");
    clips.push_back(resources.LoadClip("Sound/" + n));
    sprites.push_back(resources.LoadSprite("UI/" + n));
    folder.Write("Sound/" + n + ".ogg", testing::ShippedOgg("carHit"));
    folder.WritePng("UI/" + n + ".png", 3, 2, kArrivedRed);
  }
  EXPECT_FALSE(resources.Arrived());  // nothing has come yet
  arrivals->coming.clear();
  EXPECT_GE(FillAll(), 3);  // one sound a frame at most
  for (const auto& clip : clips) EXPECT_FALSE(clip->samples.empty());
  for (const auto& sprite : sprites) EXPECT_FALSE(sprite->Waiting());
  EXPECT_FALSE(resources.Arrived());
}

TEST_F(ResourceArrivalsTest, TemplatesAndTextsStillComingAreNotThereYetAndNotLogged) {
  arrivals->coming = {"UI/Panel/Shop.json", "Config/Prices.json"};
  EXPECT_FALSE(resources.LoadTemplate("UI/Panel/Shop"));
  EXPECT_FALSE(resources.LoadText("Config/Prices"));
  EXPECT_TRUE(log.Lines().empty());

  folder.Write("UI/Panel/Shop.json", R"({"name": "Shop"})");
  folder.Write("Config/Prices.json", R"({"car": 3})");
  Land("UI/Panel/Shop.json");
  Land("Config/Prices.json");
  EXPECT_TRUE(resources.LoadTemplate("UI/Panel/Shop"));
  EXPECT_TRUE(resources.LoadText("Config/Prices"));
}

// A file that was announced but is not there once it should have come is missing as any
// other: logged, and tried again on the next load.
TEST_F(ResourceArrivalsTest, AFileThatNeverCameIsMissingOnceNoLongerAnnounced) {
  arrivals->coming = {"UI/Gone.png"};
  const std::shared_ptr<Sprite> sprite = resources.LoadSprite("UI/Gone");
  ASSERT_TRUE(sprite);
  Land("UI/Gone.png");
  FillAll();
  EXPECT_TRUE(sprite->Waiting());  // its holders draw nothing rather than something wrong
  EXPECT_TRUE(log.Contains("UI/Gone"));
  folder.WritePng("UI/Gone.png", 3, 2, kArrivedRed);
  const std::shared_ptr<Sprite> again = resources.LoadSprite("UI/Gone");
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->Waiting());
}

TEST_F(ResourceArrivalsTest, ATemplateIsReadyOnceEverythingItNamesHasCome) {
  folder.Write("UI/Panel/Shop.json", R"({"waitsFor": ["CarImage/"], "children": [
      {"name": "Row", "components": [{"type": "Image", "sprite": "UI/Shop/Frame"}]},
      {"template": "UI/Shop/Item"}]})");
  folder.Write("UI/Shop/Item.json", R"({"components": [{"type": "Image", "sprite": "Theme/1"}]})");
  struct Case {
    const char* coming;
    const char* hurried;
  };
  const std::vector<Case> cases = {
      {"UI/Panel/Shop.json", "UI/Panel/Shop."},  // the template itself
      {"UI/Shop/Frame.png", "UI/Shop/Frame."},   // a picture one of its objects shows
      {"UI/Shop/Item.json", "UI/Shop/Item."},    // a template it nests
      {"Theme/1.png", "Theme/1."},               // a picture of the nested template
      {"CarImage/3.png", "CarImage/"},           // a folder its code reads pictures from
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coming);
    arrivals->coming = {c.coming};
    arrivals->hurried.clear();
    resources.ClearCache();
    EXPECT_FALSE(resources.TemplateReady("UI/Panel/Shop"));
    EXPECT_EQ(arrivals->hurried, std::vector<std::string>{c.hurried});
    Land(c.coming);
    EXPECT_TRUE(resources.TemplateReady("UI/Panel/Shop"));
  }
  // Files of other screens hold nothing up (object names and the like match no file).
  arrivals->coming = {"House/Picture/1.png", "UI/Shop/Frame2.png", "CarImages/1.png"};
  EXPECT_TRUE(resources.TemplateReady("UI/Panel/Shop"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourceArrivalsTest, WaitsForListsFoldersAtTheRootOnly) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"waitsFor": "CarImage/"})", "'waitsFor' must be a list of folders"},
      {R"({"waitsFor": ["CarImage"]})", "'waitsFor' must be a list of folders"},
      {R"({"children": [{"waitsFor": ["CarImage/"]}]})", "'waitsFor'"},
  };
  for (const auto& [json, reason] : cases) {
    SCOPED_TRACE(json);
    resources.ClearCache();
    folder.Write("UI/Bad.json", json);
    resources.LoadTemplate("UI/Bad");
    EXPECT_TRUE(log.Contains(reason));
  }
}

TEST_F(ResourceArrivalsTest, WithoutArrivalsEverythingIsHere) {
  resources.SetArrivals(nullptr);
  EXPECT_FALSE(resources.Coming("CarImage/"));
  EXPECT_TRUE(resources.TemplateReady("UI/Panel/None"));
  EXPECT_FALSE(resources.LoadSprite("UI/None"));
  EXPECT_TRUE(log.Contains("UI/None"));
}

}  // namespace
}  // namespace engine
