// Every screen of the game drawn the way a player reaches it, each checked for the leftover it
// once showed (another screen's widgets behind it, marks drawn over each other, a page dot that
// never lit, a clock that read "04:0") and for every control and text of it lying inside the
// window. The table runs once per language of Languages() and per window of Windows(): the
// 540 x 960 portrait window, a phone of 9:21, and 16:9 and 21:9 landscape windows. With
// RENDER_SHOTS_DIR set the pictures are kept as screen-NAME-LANGUAGE-WINDOW.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "GameShotFixture.h"
#include "OffscreenScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/meta/HousePage.h"
#include "game/play/HomePage.h"
#include "game/screens/ChestItem.h"
#include "game/screens/OpenItem.h"
#include "game/screens/TreasurePage.h"
#include "game/screens/WinPage.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiText.h"

namespace render::testing {
namespace {

class ScreenShots;

struct ScreenCase {
  std::string name;
  // Drives the game from the in-level screen to the screen.
  std::function<void(ScreenShots&)> open;
  // The screen's own leftover check, beside the one every screen gets.
  std::function<void(ScreenShots&)> check;
  // Parts of the screen that may lie beyond the window by design, by name: labels that follow
  // something in the 3D scene, a drawer that slides in.
  std::vector<std::string> outsideByDesign = {};
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ScreenCase& screen, std::ostream* out) {
  *out << screen.name;
}

std::vector<std::string> Languages() {
  return {"zh", "en"};
}

struct Window {
  std::string name;
  glm::ivec2 size;
};

void PrintTo(const Window& window, std::ostream* out) {
  *out << window.name;
}

std::vector<Window> Windows() {
  return {{"portrait", {540, 960}},
          {"tall", {450, 1050}},
          {"landscape", {1280, 720}},
          {"wide", {1680, 720}}};
}

// Whether the widget belongs to a part whose place is not the window's: a scroll view's pages
// lie beside it, and the screen may name parts of its own.
bool OutsideByDesign(const engine::GameObject& widget, const std::vector<std::string>& parts) {
  for (const engine::GameObject* o = &widget; o; o = o->Parent())
    if (o->GetComponent<engine::ScrollRect>() ||
        std::find(parts.begin(), parts.end(), o->name()) != parts.end())
      return true;
  return false;
}

class ScreenShots
    : public GameShotFixture,
      public ::testing::WithParamInterface<std::tuple<ScreenCase, std::string, Window>> {
 public:
  void SetUp() override {
    language_ = std::get<1>(GetParam());
    screen_ = std::get<2>(GetParam()).size;
    GameShotFixture::SetUp();
  }
  UIManager& panels() { return *UIManager::Instance; }
  // An object by name, or by its path under the canvas.
  engine::GameObject& Find(const std::string& path) {
    engine::GameObject* object =
        game_->scene().FindObject(path.find('/') == std::string::npos ? path : "Canvas/" + path);
    if (object) return *object;
    ADD_FAILURE() << "no " << path << " on screen";
    return *game_->scene().FindObject("Canvas");
  }
  template <typename Panel>
  Panel& PanelOf(UIPanelType type) {
    auto* panel = dynamic_cast<Panel*>(panels().GetPanel(type));
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  // Pixels of the widget's own drawing, or 0 when it is not shown at all.
  int Drawn(engine::GameObject& widget) {
    return widget.activeInHierarchy() ? PixelsOf(widget) : 0;
  }
  bool Shows(engine::GameObject& widget) { return Drawn(widget) > 100; }

  // The treasure screen visited, its three keys used on three chests, and closed.
  void VisitTreasure(bool useKeys, bool close) {
    GameManager::Instance->data.Key(3);
    panels().PushPanel(UIPanelType::TREASURE_PAGE);
    game_->RunSeconds(1.5f);
    auto& treasure = PanelOf<TreasurePage>(UIPanelType::TREASURE_PAGE);
    if (useKeys) {
      for (int i = 0; i < 3; ++i) {
        Click(*treasure.chestItem[i]->box);
        game_->RunSeconds(1.2f);
      }
      game_->RunSeconds(0.5f);
    }
    if (close) {
      Click(treasure.closeBtn->gameObject());
      game_->RunSeconds(4.0f);
    }
  }

  void OpenWin() {
    panels().PushPanel(UIPanelType::WIN_PAGE);
    game_->RunSeconds(4.0f);
  }

  void OpenShop() {
    Click(Find("ShopBtn"));
    game_->RunSeconds(1.0f);
  }

  void OpenHouseWithAWait() {
    // House 0 built just now: its tip shows the whole wait when tapped.
    HData& house = GameManager::Instance->houseData.hDatas[0];
    house.houseLevelNum = 0;
    house.lastTime = "12/10/30";
    dynamic_cast<HomePage*>(panels().GetPanel(UIPanelType::HOME_PAGE))->SwitchToHousePage();
    game_->RunFrames(30);
    auto& page = PanelOf<HousePage>(UIPanelType::HOUSE_PAGE);
    Click(*page.tipTrans->Child(0));
    game_->RunFrames(10);
  }

  // Every button and text the top screen shows lies inside the window.
  void ExpectTheTopScreenInsideTheWindow(const std::vector<std::string>& outsideByDesign) {
    BasePanel* top = panels().TopPanel();
    ASSERT_NE(top, nullptr);
    const PixelRect window{engine::Vec2(0.0f), engine::Vec2(screen_)};
    int checked = 0;
    auto expectInside = [&](engine::GameObject& widget) {
      if (!widget.activeInHierarchy() || OutsideByDesign(widget, outsideByDesign)) return;
      const PixelRect rect = RectOf(widget);
      ++checked;
      EXPECT_TRUE(rect.low.x >= window.low.x - 1.0f && rect.low.y >= window.low.y - 1.0f &&
                  rect.high.x <= window.high.x + 1.0f && rect.high.y <= window.high.y + 1.0f)
          << widget.name() << " of " << top->gameObject().name() << " lies at " << rect.low.x
          << ", " << rect.low.y << " to " << rect.high.x << ", " << rect.high.y << " of a "
          << screen_.x << " x " << screen_.y << " window";
    };
    for (engine::Button* button : top->gameObject().GetComponentsInChildren<engine::Button>())
      expectInside(button->gameObject());
    for (engine::Text* text : top->gameObject().GetComponentsInChildren<engine::Text>())
      if (!text->text.empty()) expectInside(text->gameObject());
    EXPECT_GT(checked, 0) << "no control of " << top->gameObject().name() << " was looked at";
  }

  // No screen but the top one and the in-level screen at the bottom draws anything.
  void ExpectNoOtherScreenShows() {
    BasePanel* top = panels().TopPanel();
    ASSERT_NE(top, nullptr);
    EXPECT_GT(Drawn(top->gameObject()), 1000) << "the top screen draws nothing";
    engine::GameObject& canvas = Find("Canvas");
    for (const auto& child : canvas.Children()) {
      BasePanel* panel = child->GetComponent<BasePanel>();
      if (!panel || panel == top || panel->gameObject().name() == "HomePage") continue;
      EXPECT_LT(Drawn(*child), 50) << child->name() << " shows behind " << top->gameObject().name();
    }
  }
};

engine::GameObject* Descendant(engine::GameObject& root, const std::string& name) {
  for (const auto& child : root.Children()) {
    if (child->name() == name) return child.get();
    if (engine::GameObject* found = Descendant(*child, name)) return found;
  }
  return nullptr;
}

std::string TextOf(engine::GameObject& object) {
  auto* text = object.GetComponent<engine::Text>();
  return text ? text->text : "<no text>";
}

const std::vector<ScreenCase>& Screens() {
  static const std::vector<ScreenCase> screens = {
      {"in-level", [](ScreenShots&) {}, nullptr},
      {"win", [](ScreenShots& s) { s.OpenWin(); }, nullptr},
      {"win-after-treasure",
       [](ScreenShots& s) {
         s.VisitTreasure(false, true);
         ASSERT_EQ(s.panels().TopPanel(), s.panels().GetPanel(UIPanelType::WIN_PAGE));
         s.game_->RunSeconds(3.0f);
       },
       nullptr},
      {"win-theme-unlocked",
       [](ScreenShots& s) {
         GameManager::Instance->data.SkinProgress(0.75f);
         s.OpenWin();
         auto& win = s.PanelOf<WinPage>(UIPanelType::WIN_PAGE);
         ASSERT_TRUE(win.getSkinBtn->gameObject().activeInHierarchy()) << "no theme offered";
         s.Click(win.getSkinBtn->gameObject());
         s.game_->RunFrames(5);
       },
       [](ScreenShots& s) {
         engine::GameObject& marker = s.Find("WinPage/Card/BlackMask/IsLock");
         engine::GameObject& percent = s.Find("WinPage/Card/Bar/Text");
         ASSERT_TRUE(marker.activeInHierarchy());
         EXPECT_EQ(TextOf(percent), "100%");
         EXPECT_FALSE(ScreenShots::RectOf(marker).Overlaps(ScreenShots::RectOf(percent)))
             << "the unlocked mark lies over the percentage";
       }},
      {"loss",
       [](ScreenShots& s) {
         s.panels().PushPanel(UIPanelType::LOSE_PAGE);
         s.game_->RunSeconds(4.0f);
       },
       nullptr},
      {"skin",
       [](ScreenShots& s) {
         s.panels().PushPanel(UIPanelType::SKIN_PAGE);
         s.game_->RunSeconds(2.0f);
       },
       nullptr},
      {"treasure-keys", [](ScreenShots& s) { s.VisitTreasure(false, false); },
       [](ScreenShots& s) {
         auto& treasure = s.PanelOf<TreasurePage>(UIPanelType::TREASURE_PAGE);
         EXPECT_TRUE(s.Shows(treasure.openItem->gameObject())) << "no key bar";
         EXPECT_EQ(s.Drawn(*treasure.getKeyItem), 0);
       }},
      {"treasure-no-keys", [](ScreenShots& s) { s.VisitTreasure(true, false); },
       [](ScreenShots& s) {
         auto& treasure = s.PanelOf<TreasurePage>(UIPanelType::TREASURE_PAGE);
         EXPECT_TRUE(s.Shows(*treasure.getKeyItem)) << "no key offer";
         EXPECT_EQ(s.Drawn(treasure.openItem->gameObject()), 0) << "the key bar stayed";
       }},
      {"shop-skins", [](ScreenShots& s) { s.OpenShop(); },
       [](ScreenShots& s) {
         EXPECT_TRUE(s.Shows(s.Find("ShopPage/Dots/Skins/On")));
         EXPECT_EQ(s.Drawn(s.Find("ShopPage/Dots/Themes/On")), 0);
         // The video skins' pictures stay in sight behind their 免费 badges.
         for (const char* item : {"Skin9", "Skin11"}) {
           engine::GameObject& picture =
               s.Find(std::string("ShopPage/ScrollView/Content/SkinsPage/Cars/") + item);
           engine::GameObject* badge = Descendant(picture, "VideoBtn");
           ASSERT_NE(badge, nullptr) << item;
           PixelRect middle = ScreenShots::RectOf(picture);
           const engine::Vec2 inset = (middle.high - middle.low) * 0.22f;
           middle.low += inset;
           middle.high -= inset;
           EXPECT_FALSE(ScreenShots::RectOf(*badge).Overlaps(middle))
               << "the badge covers the picture of " << item;
         }
       }},
      {"shop-themes",
       [](ScreenShots& s) {
         s.OpenShop();
         // Swiped to the left, as a player turns to the next page.
         const PixelRect view = ScreenShots::RectOf(s.Find("ShopPage/ScrollView"));
         const engine::Vec2 middle = (view.low + view.high) * 0.5f;
         s.game_->Press(middle);
         for (int i = 1; i <= 6; ++i) {
           s.game_->RunFrames(1);
           s.game_->MoveTo(middle - engine::Vec2(40.0f * i, 0.0f));
         }
         s.game_->RunFrames(1);
         s.game_->Release(middle - engine::Vec2(240.0f, 0.0f));
         s.game_->RunSeconds(1.5f);
       },
       [](ScreenShots& s) {
         EXPECT_EQ(TextOf(s.Find("ShopPage/Title")), UiText::Get(s.game_->scene(), "shop.themes"));
         EXPECT_TRUE(s.Shows(s.Find("ShopPage/Dots/Themes/On"))) << "the themes dot is not lit";
         EXPECT_EQ(s.Drawn(s.Find("ShopPage/Dots/Skins/On")), 0);
       }},
      {"sign-in",
       [](ScreenShots& s) {
         s.Click(s.Find("SignBtn"));
         s.game_->RunSeconds(1.0f);
       },
       nullptr},
      {"house",
       [](ScreenShots& s) { s.OpenHouseWithAWait(); },
       [](ScreenShots& s) {
         auto& page = s.PanelOf<HousePage>(UIPanelType::HOUSE_PAGE);
         engine::GameObject& prompt = *page.tipTrans->Child(0)->Child(3);
         auto* label = prompt.GetComponentInChildren<engine::Text>(true);
         ASSERT_NE(label, nullptr);
         EXPECT_EQ(label->text, "04:00");
         EXPECT_TRUE(s.Shows(prompt));
       },
       {"Tips", "Drawer"}},
  };
  return screens;
}

TEST_P(ScreenShots, ShowsWholeAndWithoutLeftover) {
  const auto& [screen, language, window] = GetParam();
  screen.open(*this);
  if (HasFatalFailure()) return;
  Shot("screen-" + screen.name + "-" + language + "-" + window.name);
  if (screen.name != "house" && screen.name != "in-level") ExpectNoOtherScreenShows();
  ExpectTheTopScreenInsideTheWindow(screen.outsideByDesign);
  if (screen.check) screen.check(*this);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenShots,
                         ::testing::Combine(::testing::ValuesIn(Screens()),
                                            ::testing::ValuesIn(Languages()),
                                            ::testing::ValuesIn(Windows())),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).name + "_" +
                                              std::get<1>(info.param) + "_" +
                                              std::get<2>(info.param).name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace render::testing

namespace render::testing {
namespace {

class WideWindowShots : public GameShotFixture {
 public:
  WideWindowShots() : GameShotFixture({800, 600}) {}
};

// In a wide window the view reaches further out than in a portrait one; nothing but the
// ground (or the sea) may show in its top corners: hills beyond the ground's edge once poked
// into one.
TEST_F(WideWindowShots, TheTopCornersShowOnlyTheGround) {
  for (int theme = 0; theme < 9; ++theme) {
    SCOPED_TRACE(::testing::Message() << "theme " << theme + 1);
    GameManager::Instance->data.NowHouse(theme);
    LoadLot("lane");
    const ScreenCapture shot = Shot("wide-theme-" + std::to_string(theme + 1));
    engine::GameObject* pieces = game_->scene().FindObject("Theme");
    ASSERT_NE(pieces, nullptr);
    std::vector<engine::GameObject*> hidden;
    std::function<void(engine::GameObject&)> hideAllButGround = [&](engine::GameObject& o) {
      for (const auto& child : o.Children()) {
        if (!child->activeSelf() || child->name() == "Ground" || child->name() == "Sea") continue;
        if (child->Children().empty() || child->name().find("Surroundings") == std::string::npos) {
          child->SetActive(false);
          hidden.push_back(child.get());
        } else {
          hideAllButGround(*child);
        }
      }
    };
    hideAllButGround(*pieces);
    const ScreenCapture ground = Shot();
    for (engine::GameObject* o : hidden) o->SetActive(true);
    const glm::ivec2 corner{140, 50};
    EXPECT_EQ(ChangedPixels(shot, ground, screen_ - corner, screen_), 0) << "top right";
    EXPECT_EQ(ChangedPixels(shot, ground, {0, screen_.y - corner.y}, {corner.x, screen_.y}), 0)
        << "top left";
  }
}

}  // namespace
}  // namespace render::testing
