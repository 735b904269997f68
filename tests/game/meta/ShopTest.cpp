/*
 * Plays the shop as a player does, with taps, swipes and video answers, and checks coins,
 * ownership, save files, the shop's cards and the models in the level behind it. Tests usually
 * write the progress first and then open the shop, because its prices and lists are read on entry.
 * A purchase settles coins, ownership and the save at once, while the highlight animation and the
 * new look of the cars follow over about four seconds. Many tests therefore check once right after
 * the tap and again after kPickSeconds. The plain fixture completes videos at once; the one with a
 * scripted host leaves each answer to the test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/level/LoadScene.h"
#include "game/meta/ScrollViewTool.h"
#include "game/meta/ShopPage.h"
#include "game/meta/SignPage.h"
#include "game/play/Car.h"
#include "game/play/HomePage.h"
#include "support/ScreenDriver.h"

namespace {

using screens::Progress;
using screens::Shown;
using screens::Tap;

constexpr float kEntrySeconds = 0.6f;  // the panel grows in over 0.5 s
// That adds up to 4.0 s, and the other 0.2 s is slack so that the checks fall after the end.
constexpr float kPickSeconds = 4.2f;   // 15 steps of 0.2 s, then two holds of 0.5 s

// What tells one model from another: the names and shapes of its parts, not their tint.
std::string Signature(const engine::GameObject& model) {
  // Built recursively, with each child's signature in brackets after its parent's, so nesting and
  // order count as well as names. A part with a renderer adds its mesh and its x and z sizes.
  // Destroyed children are left out, since they can still be in the list while a model is being
  // replaced.
  std::string signature = model.name();
  if (const auto* renderer = model.GetComponent<engine::MeshRenderer>())
    signature += ":" + renderer->mesh + "/" + std::to_string(renderer->size.x) + "," +
                 std::to_string(renderer->size.z);
  for (const auto& child : model.Children())
    if (!child->IsDestroyed()) signature += "(" + Signature(*child) + ")";
  return signature;
}

// After a reskin the destroyed model may still stand first in the list, so taking child 0 could
// return the old one. Gives null when no live child is left.
engine::GameObject* FirstLiveChild(engine::GameObject& parent) {
  for (const auto& child : parent.Children())
    if (!child->IsDestroyed()) return child.get();
  return nullptr;
}

class ShopTest : public screens::InLevelScreenTest {
 protected:
  explicit ShopTest(GameHarness::Options options = {}) : InLevelScreenTest(std::move(options)) {}

  void SetUp() override {
    InLevelScreenTest::SetUp();
    // A fatal failure in the base set-up returns only from that function, so it has to be checked
    // here before the level is used.
    if (HasFatalFailure()) return;
    ASSERT_FALSE(LoadScene::Instance->cars.empty()) << "the first level stands behind the shop";
  }

  ShopPage& OpenShop() {
    UIManager::Instance->PushPanel(UIPanelType::SHOP_PAGE);
    // The wait lets the panel reach full size, so that later taps are aimed at items in their
    // final places.
    game.RunSeconds(kEntrySeconds);
    auto* shop = screens::TopPanel<ShopPage>();
    EXPECT_NE(shop, nullptr);
    return *shop;
  }

  // Leaves the shop for the in-level screen and opens it again, so it reads the progress anew.
  ShopPage& ReopenShop() {
    screens::BackToLevel(game);
    return OpenShop();
  }

  // A card's state is read from its children by index: 0 is shown for the skin in use, 1 for one
  // owned but not in use, 3 is the cover of one not owned and 4 the pick highlight. Theme cards
  // use 0, 1 and 3 in the same way.
  engine::GameObject& SkinItem(ShopPage& shop, int skin) { return *shop.carsParent->Child(skin); }
  engine::GameObject& ThemeItem(ShopPage& shop, int theme) {
    return *shop.themeParent->Child(theme);
  }
  std::string PriceLabel(ShopPage& shop) {
    return shop.buyBtn->gameObject().GetComponentInChildren<engine::Text>(true)->text;
  }

  std::string TemplateSignature(const std::string& path) {
    auto model = game.scene().System<engine::Resources>().LoadTemplate(path);
    // A missing template gives a text instead of a failure here, so the caller's comparison fails
    // and prints the path.
    if (!model) return "no template " + path;
    engine::GameObject* object = model->Instantiate(game.scene());
    std::string signature = Signature(*object);
    // The copy is needed only for its signature and goes at once, so it doesn't stay in the level
    // under test.
    game.scene().Destroy(*object);
    return signature;
  }

  // Every car of the level wears the model of this skin.
  void ExpectCarsWear(int skin) {
    for (const engine::Ref<Car>& car : LoadScene::Instance->cars) {
      ASSERT_TRUE(car);
      engine::GameObject* model = FirstLiveChild(*car->Body());
      ASSERT_NE(model, nullptr);
      // Skins count from 0 but template folders from 1, so skin 3 on a car of length 4 is
      // "Car/4/4x2".
      const std::string path =
          "Car/" + std::to_string(skin + 1) + "/" + std::to_string(car->carLenth) + "x2";
      EXPECT_EQ(Signature(*model), TemplateSignature(path)) << path;
    }
  }

  // The list is ascending and a fresh save owns skin 0, so after one purchase entry 1 is the new
  // skin.
  std::vector<int> OwnedSkins() {
    std::vector<int> owned;
    for (int i = 0; i < PlayData::kCarCount; ++i)
      if (Progress().Cars()[i]) owned.push_back(i);
    return owned;
  }

  // The skin whose pick highlight is shown, -1 for none; fails on more than one.
  int Highlighted(ShopPage& shop) {
    int found = -1;
    for (int i = 0; i < PlayData::kCarCount; ++i) {
      if (!Shown(SkinItem(shop, i), 4)) continue;
      EXPECT_EQ(found, -1) << "two pick highlights at once";
      found = i;
    }
    return found;
  }
};

// Here a video request stays open until the test sends a callback, which makes refusals and errors
// testable.
class ShopHostTest : public ShopTest {
 protected:
  ShopHostTest() : ShopTest(GameHarness::Options::WithScriptedHost()) {}
};

TEST_F(ShopTest, InLevelShopButtonOpensTheShop) {
  Tap(game, screens::TopPanel<HomePage>()->shopBtn->gameObject());
  game.RunSeconds(kEntrySeconds);
  auto* shop = screens::TopPanel<ShopPage>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(screens::StackNames(), (std::vector<std::string>{"HomePage", "ShopPage"}));
  EXPECT_EQ(shop->transform().LocalScale(), engine::Vec3(1.0f));
  EXPECT_EQ(PriceLabel(*shop), "500");
}

TEST_F(ShopTest, BuyButtonNeedsMoreCoinsThanThePrice) {
  struct Case {
    std::vector<int> extraSkins;
    int coins;
    const char* price;
    bool enabled;
  };
  // The price is 500 with the first skin alone and rises by 50 for each further one, so two extra
  // skins make 600. The video skins 9 and 11 count as well. The coins must exceed the price: 500
  // at 500 is not enough and 501 is.
  const Case cases[] = {
      {{}, 500, "500", false},    {{}, 501, "500", true},      {{3, 5}, 600, "600", false},
      {{3, 5}, 601, "600", true}, {{9, 11}, 601, "600", true}, {{}, 0, "500", false},
  };
  for (const Case& c : cases) {
    for (int skin : c.extraSkins) Progress().Cars()[skin] = true;
    Progress().Coin(c.coins);
    ShopPage& shop = ReopenShop();
    EXPECT_EQ(PriceLabel(shop), c.price) << c.coins;
    EXPECT_EQ(shop.buyBtn->interactable, c.enabled) << c.coins << " coins at " << c.price;

    Tap(game, shop.buyBtn->gameObject());
    const int expected = c.enabled ? c.coins - std::stoi(c.price) : c.coins;
    EXPECT_EQ(Progress().Coin(), expected) << "a disabled button buys nothing";
    // A purchase starts the pick, which has to finish before the next case. The skins and the
    // current car are then put back, as a skin left over would raise the next price.
    game.RunSeconds(kPickSeconds);
    for (int skin = 1; skin < PlayData::kCarCount; ++skin) Progress().Cars()[skin] = false;
    Progress().NowCar(0);
  }
}

TEST_F(ShopTest, PurchaseGrantsAndSavesTheSkinBeforeThePickAnimation) {
  Progress().Coin(620);
  ShopPage& shop = OpenShop();
  EXPECT_EQ(shop.coinText->text, "620");

  Tap(game, shop.buyBtn->gameObject());

  // 620 less 500 leaves 120. The label moves to 550 only afterwards, as there are now two skins.
  EXPECT_EQ(Progress().Coin(), 120) << "the price shown before the purchase is taken";
  const std::vector<int> owned = OwnedSkins();
  ASSERT_EQ(owned.size(), 2u);
  const int bought = owned[1];
  // The two video skins are not in the draw, whatever it picks.
  EXPECT_NE(bought, 9);
  EXPECT_NE(bought, 11);
  EXPECT_EQ(Progress().NowCar(), bought);
  // No time has run since the tap, so the files must have been written by the purchase itself.
  // Quitting during the animation then loses nothing.
  const PlayData saved = screens::ReadSaveFiles(game);
  EXPECT_TRUE(saved.Cars()[bought]);
  EXPECT_EQ(saved.NowCar(), bought);
  EXPECT_EQ(saved.Coin(), 120);
  EXPECT_EQ(PriceLabel(shop), "550");
  EXPECT_EQ(shop.coinText->text, "120");
  EXPECT_TRUE(game.log().Contains("120"));

  game.RunSeconds(1.0f);
  EXPECT_TRUE(shop.mask->activeSelf()) << "the mask holds off the player while the pick runs";
  // The cars keep the old skin until the pick has ended, although the progress already names the
  // new one.
  ExpectCarsWear(0);

  game.RunSeconds(kPickSeconds - 1.0f);
  EXPECT_FALSE(shop.mask->activeSelf());
  engine::GameObject& item = SkinItem(shop, bought);
  EXPECT_TRUE(Shown(item, 0));
  EXPECT_FALSE(Shown(item, 3));
  EXPECT_FALSE(Shown(item, 4));
  EXPECT_TRUE(Shown(SkinItem(shop, 0), 1)) << "the old skin is owned, no longer current";
  EXPECT_FALSE(Shown(SkinItem(shop, 0), 0));
  ExpectCarsWear(bought);
  EXPECT_FALSE(shop.buyBtn->interactable) << "120 coins do not buy at 550";
}

TEST_F(ShopTest, PickAnimationNeverHighlightsTheSameSkinTwiceInARow) {
  // Enough for all four purchases, which cost 500, 550, 600 and 650.
  Progress().Coin(100000);
  ShopPage& shop = OpenShop();
  const int frameRate = 60;
  for (int purchase = 0; purchase < 4; ++purchase) {
    const std::vector<int> before = OwnedSkins();
    Tap(game, shop.buyBtn->gameObject());
    // The skin is granted by the tap, so comparing the lists from before and after it gives the
    // one bought while the animation still runs.
    const std::vector<int> after = OwnedSkins();
    ASSERT_EQ(after.size(), before.size() + 1);
    int bought = -1;
    for (int skin : after)
      if (std::find(before.begin(), before.end(), skin) == before.end()) bought = skin;

    // The steps run for 3 s; each shows one highlight for 0.2 s, so a repeated pick would
    // show as one highlight held for two steps.
    std::vector<int> runs;
    std::vector<int> runFrames;
    // Watches 192 frames, or 3.2 s: the fifteen steps and a little of the first hold, ending
    // before the highlight moves to the skin bought.
    for (int frame = 0; frame < 3 * frameRate + 12; ++frame) {
      game.RunFrames(1);
      const int now = Highlighted(shop);
      if (now < 0) continue;
      // The skin bought is already owned by now but was a candidate when the pick began, so it is
      // exempt.
      EXPECT_FALSE(Progress().Cars()[now] && now != bought) << "only candidates are picked";
      // A new run starts when the highlight changes, so one skin held over many frames is a single
      // entry with a frame count.
      if (runs.empty() || runs.back() != now) {
        runs.push_back(now);
        runFrames.push_back(0);
      }
      ++runFrames.back();
    }
    EXPECT_EQ(runs.size(), 15u) << "purchase " << purchase;
    // A step of 0.2 s is 12 frames, and 14 allows for rounding at its edges; a repeated skin would
    // last about 24. The last run is left out because the frames after the final step may lengthen
    // it.
    for (size_t i = 0; i + 1 < runFrames.size(); ++i)
      EXPECT_LE(runFrames[i], 14) << "step " << i << " of purchase " << purchase;

    game.RunSeconds(0.5f);  // past the first hold: the highlight lands on the skin bought
    EXPECT_EQ(Highlighted(shop), bought);
    // The time now passes 4.0 s, so both holds are over and the shop is free again.
    game.RunSeconds(0.6f);
    EXPECT_EQ(Highlighted(shop), -1);
    EXPECT_FALSE(shop.mask->activeSelf());
  }
}

TEST_F(ShopTest, LastCandidateIsHighlightedAtEveryStepAndThenTheButtonIsOff) {
  for (int skin = 1; skin < PlayData::kCarCount; ++skin)
    Progress().Cars()[skin] = !ShopPage::IsVideoCar(skin) && skin != 4;
  Progress().Coin(5000);
  ShopPage& shop = OpenShop();
  ASSERT_EQ(shop.carsList.size(), 1u);
  ASSERT_TRUE(shop.buyBtn->interactable);

  Tap(game, shop.buyBtn->gameObject());
  std::set<int> highlighted;
  for (int frame = 0; frame < 240; ++frame) {
    game.RunFrames(1);
    highlighted.insert(Highlighted(shop));
  }
  // Removes the value for frames with no highlight, so the set holds skins alone.
  highlighted.erase(-1);
  EXPECT_EQ(highlighted, (std::set<int>{4}));

  game.RunSeconds(0.5f);
  EXPECT_EQ(Progress().NowCar(), 4);
  EXPECT_TRUE(shop.carsList.empty());
  EXPECT_FALSE(shop.buyBtn->interactable) << "nothing is left to buy, whatever the coins";
  const int coins = Progress().Coin();
  Tap(game, shop.buyBtn->gameObject());
  EXPECT_EQ(Progress().Coin(), coins);
}

TEST_F(ShopTest, SkinsNineAndElevenAreNeverBoughtButComeWithTheirVideo) {
  Progress().Coin(100000);
  ShopPage& shop = OpenShop();
  int purchases = 0;
  // The button itself ends the loop when there is nothing left to buy; the limit of 20 stops the
  // test from running forever if it never goes off.
  while (shop.buyBtn->interactable && purchases < 20) {
    const size_t owned = OwnedSkins().size();
    Tap(game, shop.buyBtn->gameObject());
    ASSERT_EQ(OwnedSkins().size(), owned + 1);
    game.RunSeconds(kPickSeconds);
    ASSERT_FALSE(shop.mask->activeSelf());
    ++purchases;
  }
  EXPECT_EQ(purchases, 9);
  for (int skin = 0; skin < PlayData::kCarCount; ++skin)
    EXPECT_EQ(Progress().Cars()[skin], !ShopPage::IsVideoCar(skin)) << skin;
  // Ten skins are owned, so the price is 500 plus nine times 50.
  EXPECT_EQ(PriceLabel(shop), "950");

  // Without a host the video completes at once.
  engine::Button* video = SkinItem(shop, 9).Child(3)->GetComponentInChildren<engine::Button>();
  ASSERT_NE(video, nullptr);
  Tap(game, video->gameObject());
  EXPECT_TRUE(Progress().Cars()[9]);
  EXPECT_EQ(Progress().NowCar(), 9);
  EXPECT_EQ(screens::ReadSaveFiles(game).NowCar(), 9);
  EXPECT_TRUE(Shown(SkinItem(shop, 9), 0));
  EXPECT_FALSE(Shown(SkinItem(shop, 9), 3));
  EXPECT_EQ(PriceLabel(shop), "1000") << "the video skin counts towards the price too";
  ExpectCarsWear(9);
}

TEST_F(ShopHostTest, VideoSkinIsGrantedOnlyWhenTheVideoCompletes) {
  ShopPage& shop = OpenShop();
  engine::GameObject& cover = *SkinItem(shop, 11).Child(3);
  engine::GameObject& video = cover.GetComponentInChildren<engine::Button>()->gameObject();
  // Both answers must leave the skin locked and the cover in place, and must also let the next tap
  // ask again.
  for (const char* answer : {"AdCloseCallback", "AdErrorCallback"}) {
    Tap(game, video);
    screens::Answer(game, answer);
    EXPECT_FALSE(Progress().Cars()[11]) << answer;
    EXPECT_EQ(Progress().NowCar(), 0) << answer;
    EXPECT_TRUE(cover.activeSelf()) << answer;
  }
  Tap(game, video);
  // One request for each tap: after the close, after the error and the one still open.
  EXPECT_EQ(game.host()->Count("showRwAd", "shop_skin_video"), 3);
  EXPECT_FALSE(Progress().Cars()[11]) << "nothing before the answer";
  screens::Answer(game, "AdCompleteCallback");
  EXPECT_TRUE(Progress().Cars()[11]);
  EXPECT_EQ(Progress().NowCar(), 11);
  EXPECT_FALSE(cover.activeSelf());
  ExpectCarsWear(11);
}

// The badge is small; a tap anywhere on a video skin's card asks for its video, and a tap on
// the badge still asks once, not once for the badge and once for the card under it.
TEST_F(ShopHostTest, ATapOnAVideoSkinsCardAsksForItsVideoOnce) {
  ShopPage& shop = OpenShop();
  for (int skin : {9, 11}) {
    SCOPED_TRACE(::testing::Message() << "skin " << skin);
    engine::GameObject& card = SkinItem(shop, skin);
    engine::GameObject* badge = card.Child(3)->Find("VideoBtn");
    ASSERT_NE(badge, nullptr);
    // Read anew for each skin, because the requests made for skin 9 are still in the count when 11
    // has its turn.
    const int asked = game.host()->Count("showRwAd", "shop_skin_video");
    Tap(game, card);
    EXPECT_EQ(game.host()->Count("showRwAd", "shop_skin_video"), asked + 1);
    // Closing the video keeps the skin locked, so the badge is still there to be tapped next.
    screens::Answer(game, "AdCloseCallback");
    EXPECT_FALSE(Progress().Cars()[skin]);
    Tap(game, *badge);
    EXPECT_EQ(game.host()->Count("showRwAd", "shop_skin_video"), asked + 2);
    screens::Answer(game, "AdCompleteCallback");
    EXPECT_TRUE(Progress().Cars()[skin]);
    EXPECT_EQ(Progress().NowCar(), skin);
    EXPECT_FALSE(Shown(card, 3));
  }
}

TEST_F(ShopTest, ChoosingAnOwnedSkinReskinsTheLevelAndACoveredOneCannotBeChosen) {
  Progress().Cars()[3] = true;
  ShopPage& shop = OpenShop();
  // If the two templates had the same signature, the check of the cars' look would pass without
  // any reskin.
  ASSERT_NE(TemplateSignature("Car/4/4x2"), TemplateSignature("Car/1/4x2"));
  EXPECT_TRUE(Shown(SkinItem(shop, 3), 1));

  Tap(game, SkinItem(shop, 3));
  EXPECT_EQ(Progress().NowCar(), 3);
  EXPECT_EQ(screens::ReadSaveFiles(game).NowCar(), 3);
  EXPECT_TRUE(Shown(SkinItem(shop, 3), 0));
  EXPECT_TRUE(Shown(SkinItem(shop, 0), 1));
  // A frame passes so that the new models are in place before the cars are compared.
  game.RunFrames(1);
  ExpectCarsWear(3);

  Tap(game, SkinItem(shop, 5));  // not owned: its cover takes the tap
  EXPECT_EQ(Progress().NowCar(), 3);
  Tap(game, SkinItem(shop, 0));
  EXPECT_EQ(Progress().NowCar(), 0);
  game.RunFrames(1);
  ExpectCarsWear(0);
}

class ShopPagesTest : public ShopTest {
 protected:
  engine::Vec2 ViewCentre(ShopPage& shop) {
    return screens::CentreOf(shop.scrollViewTool->gameObject());
  }
  // A drag across the view: to the left shows the themes, to the right the skins.
  void Swipe(ShopPage& shop, float dx) {
    const engine::Vec2 from = ViewCentre(shop);
    // The point a third of the way makes the pointer move in two parts before the release, and the
    // second that follows lets the view settle on its page.
    screens::Drag(game, {from, from + engine::Vec2{dx / 3, 0}, from + engine::Vec2{dx, 0}});
    game.RunSeconds(1.0f);
  }
  float Position(ShopPage& shop) {
    return shop.scrollViewTool->scrollRect->HorizontalNormalizedPosition();
  }
  // The skins sit at scroll position 0 and the themes at 1. The buy button, the coin video and the
  // coin display belong to the skins and must be hidden with the themes, and just one dot is on.
  void ExpectPage(ShopPage& shop, bool skins) {
    engine::GameObject* title = shop.gameObject().Find("Title");
    EXPECT_EQ(title->GetComponent<engine::Text>()->text, skins ? "皮肤" : "环境");
    EXPECT_EQ(shop.buyBtn->gameObject().activeSelf(), skins);
    EXPECT_EQ(shop.ADBtn->gameObject().activeSelf(), skins);
    EXPECT_EQ(shop.coinText->gameObject().Parent()->activeSelf(), skins);
    engine::GameObject& dots = *shop.scrollViewTool->dotToggles;
    EXPECT_EQ(dots.Child(0)->GetComponent<engine::Toggle>()->isOn, skins);
    EXPECT_EQ(dots.Child(1)->GetComponent<engine::Toggle>()->isOn, !skins);
    EXPECT_EQ(shop.scrollViewTool->targetPos, skins ? 0.0f : 1.0f);
  }
};

TEST_F(ShopPagesTest, DragsTurnThePagesAndADragBackToItsStartShowsTheThemes) {
  ShopPage& shop = OpenShop();
  ExpectPage(shop, true);

  Swipe(shop, -300.0f);
  ExpectPage(shop, false);
  EXPECT_NEAR(Position(shop), 1.0f, 0.01f);

  Swipe(shop, 300.0f);
  ExpectPage(shop, true);
  EXPECT_NEAR(Position(shop), 0.0f, 0.01f);

  const engine::Vec2 from = ViewCentre(shop);
  // The pointer ends where it began, so the total travel is zero. That still turns to the themes,
  // and the scroll position confirms that the view went there.
  screens::Drag(game, {from, from + engine::Vec2{-60, 0}, from});
  game.RunSeconds(1.0f);
  ExpectPage(shop, false);
  EXPECT_NEAR(Position(shop), 1.0f, 0.01f);
}

TEST_F(ShopPagesTest, TheShopAlwaysOpensOnTheSkins) {
  ShopPage& shop = OpenShop();
  Swipe(shop, -300.0f);
  ExpectPage(shop, false);

  Tap(game, shop.homeBtn->gameObject());
  game.RunSeconds(0.6f);
  EXPECT_EQ(screens::StackNames(), (std::vector<std::string>{"HomePage"}));
  // The way out must leave the panel at full scale, since the same object is shown again on the
  // next opening.
  EXPECT_EQ(shop.transform().LocalScale(), engine::Vec3(1.0f));

  ShopPage& again = OpenShop();
  // The page is kept and reused, so without a reset on entry it would come back on the themes.
  EXPECT_EQ(&again, &shop);
  ExpectPage(shop, true);
  EXPECT_NEAR(Position(shop), 0.0f, 0.01f);
}

TEST_F(ShopPagesTest, ThemesFollowTheirOwnershipAndOnlySixAndEightHaveAVideo) {
  Progress().House()[2] = true;
  ShopPage& shop = OpenShop();
  EXPECT_TRUE(Shown(ThemeItem(shop, 0), 0));
  EXPECT_TRUE(Shown(ThemeItem(shop, 2), 1));
  EXPECT_FALSE(Shown(ThemeItem(shop, 2), 3));
  std::vector<int> listed;
  for (const auto& item : shop.themeList) listed.push_back(item->SiblingIndex());
  // The themes that can be drawn: 0 and 2 are owned, and 6 and 8 come with a video, so these are
  // left out.
  EXPECT_EQ(listed, (std::vector<int>{1, 3, 4, 5, 7}));
  for (int theme : {1, 3, 4, 5, 6, 7, 8}) EXPECT_TRUE(Shown(ThemeItem(shop, theme), 3)) << theme;
  for (int theme = 0; theme < PlayData::kThemeCount; ++theme) {
    engine::GameObject& cover = *ThemeItem(shop, theme).Child(3);
    EXPECT_EQ(cover.GetComponentInChildren<engine::Button>(true) != nullptr,
              ShopPage::IsVideoTheme(theme))
        << theme;
  }
}

TEST_F(ShopPagesTest, ChoosingAThemeRebuildsOnlyTheThemeOfTheLevel) {
  Progress().House()[2] = true;
  ShopPage& shop = OpenShop();
  Swipe(shop, -300.0f);
  engine::GameObject& lot = LoadScene::Instance->gameObject();
  engine::GameObject& themeHolder = *lot.Find("Theme");
  engine::GameObject& roadHolder = *lot.Find("Road");
  // These references turn false when their object is destroyed, which lets the test tell a piece
  // that was kept from one rebuilt to look the same.
  std::vector<engine::Ref<engine::GameObject>> oldPieces, roads;
  for (const auto& piece : themeHolder.Children()) oldPieces.emplace_back(piece.get());
  for (const auto& road : roadHolder.Children()) roads.emplace_back(road.get());
  ASSERT_EQ(oldPieces.size(), 3u);

  Tap(game, ThemeItem(shop, 2));
  EXPECT_EQ(Progress().NowHouse(), 2);
  EXPECT_EQ(screens::ReadSaveFiles(game).NowHouse(), 2);
  EXPECT_TRUE(Shown(ThemeItem(shop, 2), 0));
  EXPECT_TRUE(Shown(ThemeItem(shop, 0), 1));
  game.RunFrames(1);

  for (const auto& piece : oldPieces) EXPECT_FALSE(piece) << "the old theme is gone";
  ASSERT_EQ(themeHolder.ChildCount(), 3u);
  // Pieces are numbered from 1 while children count from 0, and theme 2 uses the folder for 3, so
  // child 0 must match "Scene/3/map_3/1".
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(Signature(*themeHolder.Child(k - 1)),
              TemplateSignature("Scene/3/map_3/" + std::to_string(k)));
  for (const auto& road : roads) EXPECT_TRUE(road) << "the road stays as it was";
  // The old roads are alive and the count is the same, so nothing was added beside them either.
  EXPECT_EQ(roadHolder.ChildCount(), roads.size());
}

TEST_F(ShopPagesTest, VideoThemeIsGrantedAndShownAtOnce) {
  ShopPage& shop = OpenShop();
  Swipe(shop, -300.0f);
  engine::GameObject& cover = *ThemeItem(shop, 6).Child(3);
  // With the plain fixture the video completes within the tap, so ownership, choice and cover can
  // be checked without an answer.
  Tap(game, cover.GetComponentInChildren<engine::Button>()->gameObject());
  EXPECT_TRUE(Progress().House()[6]);
  EXPECT_EQ(Progress().NowHouse(), 6);
  EXPECT_FALSE(cover.activeSelf());
  game.RunFrames(1);
  engine::GameObject& themeHolder = *LoadScene::Instance->gameObject().Find("Theme");
  ASSERT_EQ(themeHolder.ChildCount(), 3u);
  EXPECT_EQ(Signature(*themeHolder.Child(0)), TemplateSignature("Scene/7/map_7/1"));
}

TEST_F(ShopPagesTest, AVideoThemeComesWithATapOnItsCard) {
  ShopPage& shop = OpenShop();
  Swipe(shop, -300.0f);
  // The tap goes to the card as a whole, not to its button as in the test before.
  Tap(game, ThemeItem(shop, 8));
  EXPECT_TRUE(Progress().House()[8]);
  EXPECT_EQ(Progress().NowHouse(), 8);
  EXPECT_FALSE(Shown(ThemeItem(shop, 8), 3));
}

TEST_F(ShopHostTest, CoinVideoPaysExactly250AndRefreshesTheBuyButton) {
  Progress().Coin(300);
  ShopPage& shop = OpenShop();
  ASSERT_FALSE(shop.buyBtn->interactable);
  Tap(game, shop.ADBtn->gameObject());
  EXPECT_EQ(game.host()->Count("showRwAd", "shop_gold_video"), 1);
  screens::Answer(game, "AdCloseCallback");
  EXPECT_EQ(Progress().Coin(), 300);

  Tap(game, shop.ADBtn->gameObject());
  screens::Answer(game, "AdCompleteCallback");
  // 300 plus 250 makes 550, which is above the first price of 500, so the button has to go on
  // without the shop being opened again.
  EXPECT_EQ(Progress().Coin(), 550);
  EXPECT_EQ(shop.coinText->text, "550");
  EXPECT_TRUE(shop.buyBtn->interactable);
  EXPECT_EQ(screens::ReadSaveFiles(game).Coin(), 550);
}

TEST_F(ShopHostTest, EntrySendsTheShopEvent) {
  OpenShop();
  EXPECT_EQ(game.host()->Count("umengOnEvent", "new_car"), 1);
  // A count of one also shows that a single opening does not run the entry twice.
  EXPECT_EQ(game.log().Count("ShopPage>>Enter"), 1u);
}

TEST_F(ShopTest, SeventhSignInDayGivesAFreeSkinWithThePick) {
  Progress().Coin(40);
  // The shop reads this static on entry, so it is set before opening and put back to -1 right
  // after. Left in place it would give a skin at the next opening and carry over into other tests.
  SignPage::signNum = SignPage::kSeventhDay;
  ShopPage& shop = OpenShop();
  SignPage::signNum = -1;
  const std::vector<int> owned = OwnedSkins();
  ASSERT_EQ(owned.size(), 2u);
  EXPECT_EQ(Progress().NowCar(), owned[1]);
  // 40 coins could not have paid the price of 500, so an unchanged balance shows that the gift
  // skips the purchase check as well.
  EXPECT_EQ(Progress().Coin(), 40) << "free";
  EXPECT_TRUE(screens::ReadSaveFiles(game).Cars()[owned[1]]);
  EXPECT_TRUE(shop.mask->activeSelf());
  game.RunSeconds(kPickSeconds);
  EXPECT_FALSE(shop.mask->activeSelf());
  ExpectCarsWear(owned[1]);

  // Entered again without the seventh day: nothing more is given.
  ReopenShop();
  EXPECT_EQ(OwnedSkins().size(), 2u);
}

TEST_F(ShopTest, SeventhDayWithNoCandidateLeftGivesNothing) {
  for (int skin = 0; skin < PlayData::kCarCount; ++skin)
    Progress().Cars()[skin] = !ShopPage::IsVideoCar(skin);
  SignPage::signNum = SignPage::kSeventhDay;
  ShopPage& shop = OpenShop();
  SignPage::signNum = -1;
  EXPECT_EQ(Progress().NowCar(), 0);
  EXPECT_FALSE(shop.mask->activeSelf());
  EXPECT_FALSE(Progress().Cars()[9]);
  EXPECT_FALSE(Progress().Cars()[11]);
}

TEST_F(ShopTest, LeavingDuringThePickFinishesItSoTheMaskNeverStays) {
  Progress().Coin(1000);
  ShopPage& shop = OpenShop();
  Tap(game, shop.buyBtn->gameObject());
  const int bought = Progress().NowCar();
  // One second into a pick of about four, so the highlight steps are still running when the shop
  // is left.
  game.RunSeconds(1.0f);
  ASSERT_TRUE(shop.mask->activeSelf());

  UIManager::Instance->PushPanel(UIPanelType::HOME_PAGE, false);
  // No frame has run since the push, so leaving has to complete the pick on the spot: the mask
  // goes and the cars take the new skin without the rest of the animation.
  EXPECT_FALSE(shop.mask->activeSelf());
  ExpectCarsWear(bought);
  OpenShop();
  EXPECT_FALSE(shop.mask->activeSelf());
  EXPECT_TRUE(Shown(SkinItem(shop, bought), 0));
  Tap(game, SkinItem(shop, 0));
  EXPECT_EQ(Progress().NowCar(), 0) << "the shop takes taps again";
}

}  // namespace

// A level won under the shop pushes its win screen while the shop is still on its way home;
// the way home must not take the win screen away, or the won lot has no way on.
TEST_F(ShopTest, WinScreenThatCameOverTheClosingShopStays) {
  ShopPage& shop = OpenShop();
  Tap(game, shop.homeBtn->gameObject());
  // Pushed before any time has passed since the tap, so the shop is still closing when the win
  // page lands on top of it.
  UIManager::Instance->PushPanel(UIPanelType::WIN_PAGE);
  game.RunSeconds(kEntrySeconds + 0.5f);
  // The shop has to be taken out from between the two others; removing whatever is on top would
  // drop the win page instead.
  EXPECT_EQ(screens::StackNames(), (std::vector<std::string>{"HomePage", "WinPage"}));
  EXPECT_FALSE(shop.IsShown());
}
