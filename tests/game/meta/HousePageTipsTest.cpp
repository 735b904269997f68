/*
 * Checks the tips that float over the houses: the build prompt, the four-hour cool-down ring,
 * collecting the profit, and the coins and stars that fly across the page. The state behind a tip
 * is the house's stage index and its lastTime stamp, written as day/hour/minute. Tests set these
 * directly or by buying a stage, move the game clock, and open the page again, because the ring is
 * worked out on entry. A tap on a tip then either pays and writes a new stamp or shows the time
 * left. Two tests also load the save files afresh to prove that the change was stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HousePageScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/HouseData.h"
#include "game/core/SaveStore.h"
#include "game/meta/HouseCamra.h"
#include "game/meta/HouseScene.h"
#include "game/meta/IncomeCoolDown.h"

namespace {

constexpr int kTipRing = 0;
constexpr int kTipProfit = 1;
constexpr int kTipReady = 2;
constexpr int kTipPrompt = 3;
// Unlike the indices above, this one belongs to a drawer row and is used with SlotPart(), not with
// a tip.
constexpr int kTipBuy = 5;
constexpr int kStartCoins = 10000;

// The house page over the house scene, on the 12th at 10:30.
class HouseTipsTest : public ::testing::Test, protected HousePageScene {
 protected:
  const Bulid& Stage(int house, int stage) const {
    return Config().dataArray[house].bulidsList[stage];
  }

  // Stage 0 of house 0 bought through the drawer, with coins to spare.
  void BuildFirstStage() {
    // Coins are set before the drawer is filled, since the buy button depends on them.
    Data().Coin(kStartCoins);
    Open();
    Select(0);
    TapWidget(SlotPart(0, kTipBuy));
  }

  // Needed after a clock change: a ring keeps its fill while the page stays open.
  void Reopen() {
    Back();
    Open();
  }

  bool Shown(int house, int child) { return TipPart(house, child).activeSelf(); }
};

TEST_F(HouseTipsTest, AFreshSaveOffersToBuildEveryHouse) {
  Open();
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(Tip(i).activeSelf()) << i;
    EXPECT_FALSE(Tip(i).GetComponent<engine::Image>()->enabled()) << i;
    EXPECT_FALSE(Shown(i, kTipRing)) << i;
    EXPECT_FALSE(Shown(i, kTipProfit)) << i;
    EXPECT_FALSE(Shown(i, kTipReady)) << i;
    EXPECT_TRUE(Shown(i, kTipPrompt)) << i;
    EXPECT_EQ(TipText(i), "建造") << i;
    EXPECT_FLOAT_EQ(TipPart(i, kTipPrompt).GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
  }
  // Tapping one collects nothing and starts no clock.
  Data().Coin(50);
  TapWidget(TipPart(0, kTipPrompt));
  game.RunSeconds(0.5f);
  EXPECT_EQ(Data().Coin(), 50);
  // lastTime is empty until a first stage is built, so a tap on the prompt must leave no stamp.
  EXPECT_FALSE(Saved(0).lastTime);
  EXPECT_EQ(CountOnPage("Coin"), 0);
  EXPECT_EQ(TipText(0), "建造");
}

TEST_F(HouseTipsTest, BuildingTheFirstStageStartsTheCoolDown) {
  const int coins = kStartCoins;
  BuildFirstStage();

  EXPECT_EQ(Saved(0).houseLevelNum, 0);
  // The 12th at 10:30, the fixture's starting time.
  EXPECT_EQ(Saved(0).lastTime, "12/10/30");
  EXPECT_EQ(Data().Coin(), coins - Stage(0, 0).coin);
  EXPECT_EQ(Data().HouseExperience(), Stage(0, 0).experience);
  EXPECT_TRUE(Shown(0, kTipRing));
  EXPECT_TRUE(Shown(0, kTipProfit));
  EXPECT_FALSE(Shown(0, kTipReady));
  EXPECT_FALSE(Shown(0, kTipPrompt));
  EXPECT_TRUE(Tip(0).GetComponent<engine::Image>()->enabled());
  EXPECT_FLOAT_EQ(RingFill(0), 0.0f);
  EXPECT_EQ(TipPart(0, kTipProfit).GetComponentInChildren<engine::Text>(true)->text,
            std::to_string(Stage(0, 0).profit));
  // The other houses still wait to be built.
  EXPECT_EQ(TipText(1), "建造");

  // The purchase is in the save files already.
  PlayData data;
  HouseData houses;
  // Loading into new objects reads what is on disk, not the values the game holds in memory.
  SaveStore(game.dataDir()).LoadData(data, houses);
  EXPECT_EQ(houses.hDatas[0].houseLevelNum, 0);
  EXPECT_EQ(houses.hDatas[0].lastTime, "12/10/30");
  EXPECT_EQ(data.Coin(), coins - Stage(0, 0).coin);
}

TEST_F(HouseTipsTest, ATipBeforeItsTimeShowsTheWaitAndFadesIt) {
  BuildFirstStage();
  SetClock(12, 13, 15);
  Reopen();
  // From 10:30 to 13:15 is 165 of the 240 minutes.
  EXPECT_FLOAT_EQ(RingFill(0), 165.0f / 240.0f);
  EXPECT_FALSE(Shown(0, kTipReady));

  const int coins = Data().Coin();
  TapWidget(Tip(0));
  EXPECT_TRUE(Shown(0, kTipPrompt));
  // 240 - 165 leaves 75 minutes, shown as hours and minutes.
  EXPECT_EQ(TipText(0), "01:15");
  auto& prompt = *TipPart(0, kTipPrompt).GetComponent<engine::CanvasGroup>();
  EXPECT_GT(prompt.alpha, 0.95f);
  game.RunSeconds(1.5f);
  EXPECT_GT(prompt.alpha, 0.6f) << "the wait is already faint half-way through its fade";
  EXPECT_LT(prompt.alpha, 1.0f);
  // 3.2 seconds after the tap the fade is over and the text hidden, with no coins paid and the
  // stamp unchanged.
  game.RunSeconds(1.7f);
  EXPECT_FALSE(Shown(0, kTipPrompt));
  EXPECT_EQ(Data().Coin(), coins);
  EXPECT_EQ(Saved(0).lastTime, "12/10/30");

  // A second tap while the text fades starts it again from full.
  SetClock(12, 13, 25);
  TapWidget(Tip(0));
  game.RunSeconds(2.0f);
  TapWidget(Tip(0));
  EXPECT_EQ(TipText(0), "01:05");
  // Four seconds after the first tap its fade would have ended, but the second is two seconds in,
  // so the text must still show.
  game.RunSeconds(2.0f);
  EXPECT_TRUE(Shown(0, kTipPrompt)) << "the first fade must not hide the second text";
  EXPECT_GT(prompt.alpha, 0.0f);
}

TEST_F(HouseTipsTest, AReadyTipPaysTheCurrentStageAndStartsAgain) {
  BuildFirstStage();
  // A second stage later that morning neither pays out nor restarts the clock.
  SetClock(12, 11, 0);
  // The second stage has a puzzle-level condition that must be met before its buy button appears.
  Data().Level(Stage(0, 1).condition);
  game.RunFrames(1);
  Select(0);
  TapWidget(SlotPart(0, kTipBuy));
  ASSERT_EQ(Saved(0).houseLevelNum, 1);
  EXPECT_EQ(Saved(0).lastTime, "12/10/30");

  // Exactly 240 minutes after the stamp, so the limit itself already counts as ready.
  SetClock(12, 14, 30);
  Reopen();
  EXPECT_FLOAT_EQ(RingFill(0), 1.0f);
  EXPECT_TRUE(Shown(0, kTipReady));

  const int coins = Data().Coin();
  TapWidget(Tip(0));
  // The payout follows the stage standing now, index 1, though the clock was started by stage 0.
  EXPECT_EQ(Data().Coin(), coins + Stage(0, 1).profit);
  EXPECT_EQ(Saved(0).lastTime, "12/14/30");
  EXPECT_FLOAT_EQ(RingFill(0), 0.0f);
  EXPECT_FALSE(Shown(0, kTipReady));
  EXPECT_EQ(page().coinText->text, std::to_string(coins + Stage(0, 1).profit));
  EXPECT_EQ(CountOnPage("Coin"), 20);
  game.RunSeconds(1.1f);
  EXPECT_EQ(CountOnPage("Coin"), 0);

  // The collection reached the save files.
  PlayData data;
  HouseData houses;
  SaveStore(game.dataDir()).LoadData(data, houses);
  EXPECT_EQ(houses.hDatas[0].lastTime, "12/14/30");
  EXPECT_EQ(data.Coin(), coins + Stage(0, 1).profit);

  // Tapping again pays nothing more until the next cool-down is over.
  TapWidget(Tip(0));
  EXPECT_EQ(Data().Coin(), coins + Stage(0, 1).profit);
  // The stamp was renewed at 14:30 and the clock hasn't moved, so the full four hours remain.
  EXPECT_EQ(TipText(0), "04:00");
}

TEST_F(HouseTipsTest, ATipDoesNotRipenWhileThePageStaysOpen) {
  BuildFirstStage();
  // Four and a half hours after the stamp, long enough to collect had the page been opened again.
  SetClock(12, 15, 0);
  game.RunFrames(2);
  EXPECT_FLOAT_EQ(RingFill(0), 0.0f);
  const int coins = Data().Coin();
  TapWidget(Tip(0));
  EXPECT_EQ(Data().Coin(), coins);
}

// A saved stamp, the clock at which the page is opened, and the ring fill expected from the two.
struct StoredStamp {
  const char* lastTime;
  engine::LocalDateTime now;
  float fill;
};

TEST_F(HouseTipsTest, TheRingFollowsTheDayOfTheMonth) {
  // A stamp has no month, so a day later than today's is taken as last month's and reads full. In
  // the second case 23:50 to 00:10 gives 20 of 240 minutes; in the third 47 hours have passed.
  const StoredStamp cases[] = {
      // The month has turned since the 28th.
      {"28/20/0", {2027, 1, 3, 9, 0, 0}, 1.0f},
      // Yesterday at 23:50, twenty minutes ago.
      {"11/23/50", {2026, 12, 12, 0, 10, 0}, 20.0f / 240.0f},
      {"10/9/0", {2026, 12, 12, 8, 0, 0}, 1.0f},
  };
  // A house with no stage shows the build prompt instead of a ring, so one stage must stand.
  Saved(2).houseLevelNum = 0;
  for (const StoredStamp& stamp : cases) {
    Saved(2).lastTime = stamp.lastTime;
    game.platform().clock().Set(stamp.now);
    Open();
    EXPECT_FLOAT_EQ(RingFill(2), stamp.fill) << stamp.lastTime;
    EXPECT_EQ(TipPart(2, kTipReady).activeSelf(), stamp.fill >= 1.0f) << stamp.lastTime;
  }
}

TEST_F(HouseTipsTest, AnUnreadableStampLetsThePlayerCollect) {
  Saved(1).houseLevelNum = 2;
  Saved(1).lastTime = "yesterday";
  Open();
  EXPECT_FLOAT_EQ(RingFill(1), 1.0f);
  EXPECT_TRUE(game.log().Contains("unreadable lastTime 'yesterday'"));
  const int coins = Data().Coin();
  TapWidget(Tip(1));
  EXPECT_EQ(Data().Coin(), coins + Stage(1, 2).profit);
  // Collecting replaces the bad stamp with the current time, so the next wait runs normally.
  EXPECT_EQ(Saved(1).lastTime, "12/10/30");
}

TEST_F(HouseTipsTest, TipsFloatOverTheirHousesAndRiseWithEachStage) {
  Saved(1).houseLevelNum = 2;
  Saved(1).lastTime = "12/10/0";
  Open();
  engine::Camera& camera = *HouseCamra::houseCamera;
  const engine::Vec2 screen = game.scene().ScreenSize();
  for (int i = 0; i < 4; ++i) {
    // The anchor is the first stage's model, whichever stage is standing; the rise comes from the
    // lift alone.
    engine::GameObject& anchor = *HouseScene::Instance->trans[i]->Child(0)->Child(0);
    const engine::Vec3 house = camera.WorldToScreenPoint(anchor.transform().Position());
    // One step per stage built. The division drops the fraction, giving 38 here: stage index 2
    // lifts by 38 * 3 = 114, and -1 gives no lift.
    const int lift = (static_cast<int>(screen.y) / 25) * (Saved(i).houseLevelNum + 1);
    // The canvas is 1080 x 1920 units over the screen, its centre at the screen's.
    const engine::Vec2 expected{(house.x - screen.x / 2) * (1080.0f / screen.x),
                                (house.y - screen.y / 2) * (1920.0f / screen.y) + lift};
    const engine::Vec2 placed = Tip(i).GetComponent<engine::RectTransform>()->anchoredPosition;
    EXPECT_NEAR(placed.x, expected.x, 0.01f) << i;
    EXPECT_NEAR(placed.y, expected.y, 0.01f) << i;
  }
  EXPECT_EQ((static_cast<int>(screen.y) / 25) * 3, 114);
}

}  // namespace

namespace {

// anchoredPosition locates the pivot, so the offset from pivot to middle is added: with pivot
// (0.5, 0) and size 100 x 40 the centre lies 20 higher.
engine::Vec2 CentreOf(engine::GameObject& widget) {
  auto& rect = *widget.GetComponent<engine::RectTransform>();
  return rect.anchoredPosition + (engine::Vec2(0.5f) - rect.pivot) * rect.Size();
}

engine::Vec2 LocalOf(engine::GameObject& widget) {
  // Brings the transform up to date with the rectangle before its local position is read.
  widget.GetComponent<engine::RectTransform>()->SyncTransform();
  return {widget.transform().LocalPosition().x, widget.transform().LocalPosition().y};
}

// The clones of a fly effect, in the order they were made.
std::vector<engine::RectTransform*> Flyers(HousePage& page, const std::string& name) {
  // The pointers don't own the clones and go stale when a flight ends, so callers fetch a new list
  // after running time.
  std::vector<engine::RectTransform*> found;
  for (const auto& child : page.gameObject().Children())
    if (child->name() == name && !child->IsDestroyed())
      found.push_back(child->GetComponent<engine::RectTransform>());
  return found;
}

TEST_F(HouseTipsTest, CoinsRiseFromTheTipAndLandBesideTheCoinCount) {
  Saved(0).houseLevelNum = 0;
  Saved(0).lastTime = "12/6/0";
  Open();
  const engine::Vec2 centre = CentreOf(Tip(0));
  const engine::Vec2 half = Tip(0).GetComponent<engine::RectTransform>()->Size() * 0.5f;
  const engine::Vec2 landing =
      LocalOf(*page().coinText->gameObject().Parent()) + engine::Vec2(-30.0f, 0.0f);
  // Called directly, so the effect is tested without a collection.
  page().CoinFlyEffects(0);
  const auto coins = Flyers(page(), "Coin");
  ASSERT_EQ(coins.size(), 20u);
  for (engine::RectTransform* coin : coins) {
    // Coins start scattered over the tip, at most half its size from the centre.
    EXPECT_LE(std::abs(coin->anchoredPosition.x - centre.x), half.x);
    EXPECT_LE(std::abs(coin->anchoredPosition.y - centre.y), half.y);
  }
  // Just before the end of the flight: the coins must be within 15 units of the landing place but
  // still exist. A tenth of a second later they are gone.
  game.RunSeconds(0.95f);
  for (engine::RectTransform* coin : Flyers(page(), "Coin"))
    EXPECT_LT(glm::distance(coin->anchoredPosition, landing), 15.0f);
  game.RunSeconds(0.1f);
  EXPECT_TRUE(Flyers(page(), "Coin").empty());
}

TEST_F(HouseTipsTest, StarsRiseFromBelowTheTipToTheFilledPartOfTheBar) {
  // About a quarter and three quarters of the first level, one on each side of the 0.5 at which
  // `reach` changes sign.
  for (int experience : {Config().levelNum[0] / 4, Config().levelNum[0] * 3 / 4}) {
    Data().HouseExperience(experience);
    Open();
    const float fill = page().experienceImg->fillAmount;
    const engine::Vec2 centre = CentreOf(Tip(1));
    const engine::Vec2 bar = LocalOf(*page().experienceImg->gameObject().Parent());
    // The right-hand limit for landing, measured from the bar's centre: a fill of 0.25 gives -37.5
    // and 0.75 gives 112.5. The left-hand limit stays at -150.
    const float reach = fill >= 0.5f ? fill * 150.0f : -fill * 150.0f;
    page().StarFlyEffects(1);
    const auto stars = Flyers(page(), "Star");
    ASSERT_EQ(stars.size(), 20u);
    for (engine::RectTransform* star : stars) {
      EXPECT_LE(std::abs(star->anchoredPosition.x - centre.x), 50.0f);
      EXPECT_GE(star->anchoredPosition.y, centre.y - 300.0f);
      EXPECT_LE(star->anchoredPosition.y, centre.y - 200.0f);
    }
    game.RunSeconds(0.99f);
    for (engine::RectTransform* star : Flyers(page(), "Star")) {
      EXPECT_NEAR(star->anchoredPosition.y, bar.y, 5.0f);
      EXPECT_GE(star->anchoredPosition.x, bar.x - 150.0f - 5.0f) << experience;
      EXPECT_LE(star->anchoredPosition.x, bar.x + reach + 5.0f) << experience;
    }
    // Lets the stars finish, so the second round counts 20 new ones and no leftovers.
    game.RunSeconds(0.1f);
  }
}

}  // namespace
