#include "GameShotFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "GlRequired.h"
#include "OffscreenScene.h"
#include "SourcePaths.h"
#include "engine/resources/PngDecoder.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/level/LoadScene.h"
#include "game/play/Car.h"
#include "game/play/PlayServices.h"
#include "game/ui/UIManager.h"

namespace render::testing {

void GameShotFixture::SetUp() {
  std::string whyNot;
  context_ = OffscreenContext::Create(screen_, whyNot);
  SKIP_OR_FAIL_WITHOUT_GL(context_, whyNot);
  GameHarness::Options options;
  options.screen = engine::Vec2(screen_);
  options.language = language_;
  game_ = std::make_unique<GameHarness>(options);
  ASSERT_TRUE(game_->booted());
  ASSERT_TRUE(game_->RunUntil([] { return PlayServices::IsHomePageOnTop(); }, 3.0f));
  // A first day opens the sign-in page over the lot; close whatever came up.
  game_->RunFrames(30);
  while (UIManager::Instance && UIManager::Instance->BackToLastPanel()) game_->RunFrames(1);
  game_->RunFrames(10);
  ASSERT_TRUE(PlayServices::IsHomePageOnTop());
  renderer_ = std::make_unique<Renderer>(Renderer::FontPathUnder(UNPARK_SOURCE_ASSETS));
}

std::shared_ptr<engine::Texture> GameShotFixture::TestLevel(const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(UNPARK_SOURCE_ASSETS) / ".." / "tests" /
                                     "data" / "levels" / (name + ".png");
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
  auto texture = std::make_shared<engine::Texture>();
  std::string error;
  if (!engine::PngDecoder::Decode(bytes, *texture, error)) return nullptr;
  texture->path = path.string();
  return texture;
}

void GameShotFixture::LoadLot(std::shared_ptr<engine::Texture> level) {
  ASSERT_NE(level, nullptr);
  ASSERT_NE(LoadScene::Instance, nullptr);
  LoadScene::Instance->ClaenLevel();
  LoadScene::Instance->LoadLevel(level);
  game_->RunFrames(30);
}

void GameShotFixture::LoadCampaignLevel(int level) {
  ASSERT_NE(GameManager::Instance, nullptr);
  ASSERT_NE(LoadScene::Instance, nullptr);
  GameManager::Instance->data.Level(level);
  LoadScene::Instance->ClaenLevel();
  GameManager::Instance->LoadLevel();
  ASSERT_FALSE(LoadScene::Instance->cars.empty()) << "level " << level << " built no car";
  game_->RunFrames(30);
}

ScreenCapture GameShotFixture::Shot(const std::string& name) {
  renderer_->Render(game_->scene(), screen_);
  ScreenCapture capture = ScreenCapture::Read(screen_);
  const char* folder = std::getenv("RENDER_SHOTS_DIR");
  if (folder && !name.empty()) {
    std::string error;
    EXPECT_TRUE(capture.WritePng(std::string(folder) + "/" + name + ".png", error)) << error;
  }
  return capture;
}

void GameShotFixture::Flick(Car& car, float direction) {
  const engine::Vec3 at = car.transform().Position();
  const engine::Vec3 axis =
      car.carState == CarState::X ? engine::Vec3(1, 0, 0) : engine::Vec3(0, 0, 1);
  const engine::Vec2 from = ScreenOf(at);
  const engine::Vec2 to = from + glm::normalize(ScreenOf(at + axis * direction) - from) * 60.0f;
  game_->Flick(from, to);
}

void GameShotFixture::Click(engine::GameObject& widget) {
  const PixelRect rect = RectOf(widget);
  const engine::Vec2 at = (rect.low + rect.high) * 0.5f;
  game_->Press(at);
  game_->RunFrames(1);
  game_->Release(at);
  game_->RunFrames(1);
}

int GameShotFixture::PixelsOf(engine::GameObject& widget) {
  const ScreenCapture shown = Shot();
  widget.SetActive(false);
  const ScreenCapture hidden = Shot();
  widget.SetActive(true);
  const PixelRect rect = RectOf(widget);
  return ChangedPixels(shown, hidden, glm::ivec2(rect.low), glm::ivec2(rect.high) + 1);
}

engine::GameObject* GameShotFixture::ShownWidget(
    const std::function<bool(engine::GameObject&)>& wanted) {
  engine::GameObject* canvas = game_->scene().FindObject("Canvas");
  std::vector<engine::GameObject*> open{canvas};
  while (!open.empty()) {
    engine::GameObject* object = open.back();
    open.pop_back();
    if (!object || !object->activeInHierarchy()) continue;
    if (wanted(*object)) return object;
    for (const auto& child : object->Children()) open.push_back(child.get());
  }
  return nullptr;
}

PixelRect GameShotFixture::RectOf(engine::GameObject& widget) {
  auto* rect = widget.GetComponent<engine::RectTransform>();
  if (!rect) return {};
  const auto corners = rect->ScreenCorners();
  PixelRect r{corners[0], corners[0]};
  for (const engine::Vec2& c : corners) {
    r.low = glm::min(r.low, c);
    r.high = glm::max(r.high, c);
  }
  return r;
}

}  // namespace render::testing
