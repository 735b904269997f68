// Every screen's text in both languages: the English screens show no Chinese character, and
// every string, English or Chinese, fits the rectangle it is drawn in, wrapped as the renderer
// wraps it, with no word cut, and a button's caption leaves the button a margin. The screens are
// opened in the real game, headless, so the texts the screens' code writes (levels, days, tasks)
// are checked with the templates' own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SourcePaths.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/ScrollViewTool.h"
#include "game/play/PlayServices.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIPanelType.h"
#include "render/FontFace.h"
#include "render/Renderer.h"
#include "render/TextLayout.h"
#include "support/GameHarness.h"

namespace render {
namespace {

bool IsChinese(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

// The texts under the root: those shown, or all, hidden ones included.
std::vector<engine::Text*> TextsUnder(engine::GameObject& root, bool shownOnly) {
  std::vector<engine::Text*> shown;
  std::vector<engine::GameObject*> open{&root};
  while (!open.empty()) {
    engine::GameObject* object = open.back();
    open.pop_back();
    if (shownOnly && !object->activeInHierarchy()) continue;
    if (auto* text = object->GetComponent<engine::Text>(); text && !text->text.empty())
      shown.push_back(text);
    for (const auto& child : object->Children()) open.push_back(child.get());
  }
  return shown;
}

std::string PathOf(const engine::GameObject& object) {
  const engine::GameObject* parent = object.Parent();
  return (parent ? PathOf(*parent) + "/" : std::string()) + object.name();
}

// What is wrong with the text in its rectangle, or "" when it fits.
std::string Misfit(engine::Text& text, FontFace& font) {
  const engine::Vec2 box = text.rectTransform().Rect().size;
  const float size = static_cast<float>(text.fontSize);
  const std::u32string all = text.Codepoints();
  std::u32string word;
  for (char32_t c : all + U" ") {
    if (c != U' ' && c != U'\n') {
      word += c;
      continue;
    }
    if (TextLayout::LineWidth(word, font, size) > box.x + 1.0f)
      return "a word is wider than the box";
    word.clear();
  }
  const auto lines = TextLayout::WrapLines(all, font, size, box.x);
  const float glyphHeight = (font.Ascent() - font.Descent()) * size;
  const float block = glyphHeight + static_cast<float>(lines.size() - 1) * font.LineHeight() *
                                        size * text.lineSpacing;
  if (block > box.y + 1.0f) {
    std::ostringstream why;
    why << lines.size() << " lines, " << block << " high in a box " << box.x << " x " << box.y;
    return why.str();
  }
  return {};
}

// A caption filling its button edge to edge reads as cut; it keeps a margin of at least 8 %
// of the button's width on each side. "" when it does, else what is wrong.
std::string CrowdsItsButton(engine::Text& text, FontFace& font) {
  const engine::GameObject* parent = text.gameObject().Parent();
  if (!parent || !parent->GetComponent<engine::Button>()) return {};
  auto* button = parent->GetComponent<engine::RectTransform>();
  if (!button) return {};
  // A label under an icon button stands beside it, not in it.
  engine::Vec2 low{1e9f}, high{-1e9f}, middle{0.0f};
  for (const engine::Vec2& corner : button->ScreenCorners()) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  for (const engine::Vec2& corner : text.rectTransform().ScreenCorners()) middle += corner * 0.25f;
  if (glm::any(glm::lessThan(middle, low)) || glm::any(glm::greaterThan(middle, high))) return {};
  const float room = button->Rect().size.x * 0.84f;
  const float size = static_cast<float>(text.fontSize);
  for (const std::u32string& line :
       TextLayout::WrapLines(text.Codepoints(), font, size, text.rectTransform().Rect().size.x)) {
    const float width = TextLayout::LineWidth(line, font, size);
    if (width > room + 1.0f) {
      std::ostringstream why;
      why << "a line " << width << " wide in a button " << button->Rect().size.x << " wide";
      return why.str();
    }
  }
  return {};
}

// The first component of the type at or below the object, hidden ones included.
template <class T>
T* FindUnder(engine::GameObject& root) {
  if (T* found = root.GetComponent<T>()) return found;
  for (const auto& child : root.Children())
    if (T* found = FindUnder<T>(*child)) return found;
  return nullptr;
}

// A drag that ends where it began turns the shop to its themes page.
void ShowShopThemes(engine::Scene& scene) {
  auto* pages = FindUnder<ScrollViewTool>(*scene.FindObject("Canvas"));
  ASSERT_NE(pages, nullptr);
  pages->OnBeginDrag();
  pages->OnEndDrag();
}

struct Screen {
  const char* name;
  std::vector<UIPanelType> push;  // over the in-level screen, in order
  std::function<void(engine::Scene&)> then = nullptr;
  const char* shows = nullptr;  // a key whose text the open screen shows: it did open
};

const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens = {
      {"in-level", {}},
      {"sign-in", {UIPanelType::SIGN_PAGE}, nullptr, "sign.title"},
      {"sign-in reward",
       {UIPanelType::SIGN_PAGE, UIPanelType::SIGN_PANEL},
       nullptr,
       "sign.claimTen"},
      {"shop", {UIPanelType::SHOP_PAGE}, nullptr, "shop.skins"},
      {"shop themes", {UIPanelType::SHOP_PAGE}, ShowShopThemes, "shop.themes"},
      {"win", {UIPanelType::WIN_PAGE}, nullptr, "win.title"},
      {"loss", {UIPanelType::LOSE_PAGE}, nullptr, "lose.title"},
      {"skin reward", {UIPanelType::SKIN_PAGE}, nullptr, "skin.title"},
      {"treasure", {UIPanelType::TREASURE_PAGE}, nullptr, "treasure.title"},
      {"quit", {UIPanelType::QUIT_PAGE}, nullptr, "quit.question"},
      {"house", {UIPanelType::HOUSE_PAGE}, nullptr, "house.experience"},
  };
  return screens;
}

class ScreenText : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    GameHarness::Options options;
    options.language = GetParam();
    game_ = std::make_unique<GameHarness>(options);
    ASSERT_TRUE(game_->booted());
    ASSERT_TRUE(game_->RunUntil([] { return PlayServices::IsHomePageOnTop(); }, 3.0f));
    game_->RunFrames(30);
    font_ = std::make_unique<FontFace>(Renderer::FontPathUnder(UNPARK_SOURCE_ASSETS));
    ASSERT_TRUE(font_->Valid());
  }

  // Opens the screen from a bare in-level screen and lets its entrance play.
  void Open(const Screen& screen) {
    game_->BackToInLevelScreen();
    for (UIPanelType type : screen.push) {
      UIManager::Instance->PushPanel(type);
      game_->RunFrames(5);
    }
    if (screen.then) screen.then(game_->scene());
    game_->RunSeconds(2.0f);
  }

  std::unique_ptr<GameHarness> game_;
  std::unique_ptr<FontFace> font_;

  void Check(const std::vector<engine::Text*>& texts) {
    for (engine::Text* text : texts) {
      const std::string where = PathOf(text->gameObject()) + " \"" + text->text + "\"";
      const std::string misfit = Misfit(*text, *font_);
      EXPECT_TRUE(misfit.empty()) << where << ": " << misfit;
      const std::string crowded = CrowdsItsButton(*text, *font_);
      EXPECT_TRUE(crowded.empty()) << where << ": " << crowded;
      if (GetParam() != "en") continue;
      for (char32_t c : text->Codepoints())
        if (IsChinese(c)) {
          ADD_FAILURE() << where << " shows Chinese in English";
          break;
        }
    }
  }
};

TEST_P(ScreenText, EveryStringFitsItsBoxAndEnglishHasNoChinese) {
  engine::GameObject* canvas = game_->scene().FindObject("Canvas");
  ASSERT_NE(canvas, nullptr);
  for (const Screen& screen : Screens()) {
    SCOPED_TRACE(screen.name);
    Open(screen);
    const std::vector<engine::Text*> shown = TextsUnder(*canvas, true);
    EXPECT_FALSE(shown.empty());
    if (screen.shows) {
      const std::string expected = game_->scene().System<engine::Resources>().String(screen.shows);
      EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                              [&](engine::Text* t) { return t->text == expected; }))
          << "the screen does not show \"" << expected << "\"";
    }
    Check(shown);
  }
  // The captions a screen shows only in some states (unlocked, owned, out of keys) are
  // checked where they stand, hidden as they are now.
  SCOPED_TRACE("hidden captions");
  std::vector<engine::Text*> keyed;
  for (engine::Text* text : TextsUnder(*canvas, false))
    if (!text->key.empty()) keyed.push_back(text);
  EXPECT_GT(keyed.size(), 30u);
  Check(keyed);
  // A key without a text would show as the key itself.
  EXPECT_FALSE(game_->log().Contains("no text for"))
      << ::testing::PrintToString(game_->log().Texts());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ScreenText, ::testing::Values("zh", "en"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace render
