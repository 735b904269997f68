/*
 * Drives the house page's drawer with simulated taps and checks the rows it shows, what a purchase
 * or a rewarded video changes in the save, and how the page is entered and left. A typical test
 * writes puzzle level, coins, experience or built stages into the live save, opens the page, then
 * selects a house, which fills the rows from that data. Built stages are saved as the index of the
 * last one, with -1 for none, so the entry on offer is that index plus one. The video tests boot
 * with a scripted host and choose when and how a request is answered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "HousePageScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/meta/HouseCamra.h"
#include "game/meta/HouseScene.h"
#include "game/play/HomePage.h"
#include "game/ui/UIManager.h"

namespace {

// Children of the house-stage and annex rows.
constexpr int kComplete = 0;
constexpr int kPicture = 1;
constexpr int kExperience = 2;
constexpr int kProfit = 3;
constexpr int kProgress = 4;
constexpr int kBuy = 5;
// Children of a side-item row.
constexpr int kOwned = 0;
constexpr int kSideProgress = 3;
constexpr int kVideo = 4;
// Index 5 is the lock here but the buy button in a stage or annex row, so a child index means
// something only together with its slot.
constexpr int kLock = 5;

// Side items follow on rows 2 and up, so a side row's index into otherNum is row - 2.
constexpr int kStageSlot = 0;
constexpr int kAnnexSlot = 1;

// The indices come back in rising order, so an expected list must be written that way too; no
// active child gives an empty list.
std::vector<int> ShownChildren(const engine::GameObject& object) {
  std::vector<int> shown;
  for (size_t k = 0; k < object.ChildCount(); ++k)
    if (object.Child(k)->activeSelf()) shown.push_back(static_cast<int>(k));
  return shown;
}

// GoogleTest builds a new fixture for each test, so each one boots its own game and may change the
// save freely.
class HouseDrawerTest : public ::testing::Test, protected HousePageScene {
 protected:
  // The default is needed because TEST_F constructs the fixture without arguments; the video
  // fixture passes true.
  explicit HouseDrawerTest(bool scriptedHost = false) : HousePageScene(scriptedHost) {}

  const House& HouseConfig(int house) const { return Config().dataArray[house]; }
  // Stages count from 0 and must stay below TwoCount().
  Bulid Annex(int house, int stage) const { return HouseConfig(house).GetTwo()[stage]; }
  // The side item on build row `row` (2 to 6).
  Bulid Side(int house, int row) const { return HouseConfig(house).GetOther(row); }
  engine::Vec2 DrawerPosition() const { return page().downTrans->anchoredPosition; }
  // The slack of a thousandth of a unit accepts a slide that ends a rounding error off its target,
  // but not one still under way.
  bool DrawerAt(engine::Vec2 place) const { return glm::distance(DrawerPosition(), place) < 1e-3f; }
  bool SlotShows(int slot, int child) const { return SlotPart(slot, child).activeSelf(); }

  // The experience that puts the house at this level.
  int ExperienceFor(int houseLevel) const {
    // levelNum[n - 1] is where level n begins, so level 2 needs levelNum[1]. Level 0 has no entry
    // and needs no experience; a negative level would index before the array.
    return houseLevel == 0 ? 0 : Config().levelNum[houseLevel - 1];
  }
};

TEST_F(HouseDrawerTest, TappingAHouseSlidesItsDrawerInAndADragSlidesItOut) {
  Open();
  EXPECT_EQ(DrawerPosition(), HousePage::kDrawerHidden);
  // The tap must hit the model, so a point 1.5 units above its origin is projected with the house
  // camera, which Open() put in place of the main one.
  const engine::Vec3 house = HouseScene::Instance->trans[0]->transform().Position();
  const engine::Vec3 onScreen =
      HouseCamra::houseCamera->WorldToScreenPoint(house + engine::Vec3(0, 1.5f, 0));
  // A real pointer tap, unlike Select(), which calls ShowDown directly; this way finding the house
  // under the pointer is tested too.
  Tap({onScreen.x, onScreen.y});
  EXPECT_TRUE(HouseCamra::isOn);
  EXPECT_EQ(page().nowHouse, 0);
  game.RunSeconds(HousePage::kDrawerSeconds);
  EXPECT_TRUE(DrawerAt(HousePage::kDrawerShown));

  // A sideways drag across the sky moves the camera, which gives up the zoom and the drawer.
  const engine::Vec2 sky = game.scene().ScreenSize() * engine::Vec2(0.3f, 0.8f);
  // Press, move and release get a frame each, so the pointer is seen to travel 60 units while it
  // is held.
  game.Press(sky);
  game.RunFrames(1);
  game.MoveTo(sky + engine::Vec2(60.0f, 0.0f));
  game.RunFrames(1);
  game.Release(sky + engine::Vec2(60.0f, 0.0f));
  game.RunFrames(1);
  EXPECT_FALSE(HouseCamra::isOn);
  game.RunSeconds(HousePage::kDrawerSeconds);
  EXPECT_TRUE(DrawerAt(HousePage::kDrawerHidden));
}

TEST_F(HouseDrawerTest, TheDrawerHasARowPerEntryKindOfTheHouse) {
  Open();
  // One page goes through the four houses in turn, so rows shown for one house must be hidden
  // again for a shorter one.
  for (int house = 0; house < 4; ++house) {
    Select(house);
    std::vector<int> expected;
    // Rows fill from the top without gaps: six entries give 0 to 5.
    for (int k = 0; k < HouseConfig(house).GetNum(); ++k) expected.push_back(k);
    EXPECT_EQ(ShownChildren(*page().rowsTrans), expected) << "house " << house;
    EXPECT_EQ(page().nowHouse, house);
  }
  // House 1 has four side items: slots 0 to 5, slot 6 hidden.
  ASSERT_EQ(HouseConfig(1).GetNum(), 6);
}

TEST_F(HouseDrawerTest, TheStageRowShowsTheNextStage) {
  // Stages 0 and 1 are built, so stage 2 is on offer and the bar stands at 2 of 5.
  Saved(2).houseLevelNum = 1;
  // Puzzle level 1 is too low for this stage, which is why kBuy is absent from the expected
  // children.
  Data().Level(1);
  Open();
  Select(2);
  const Bulid next = HouseConfig(2).GetHouse()[2];
  EXPECT_EQ(ShownChildren(Slot(kStageSlot)),
            (std::vector<int>{kPicture, kExperience, kProfit, kProgress}));
  EXPECT_EQ(SlotPart(kStageSlot, kPicture).GetComponent<engine::Image>()->sprite, next.sprite);
  // Two null sprites would also compare equal, so the match before this needs a real one.
  EXPECT_NE(next.sprite, nullptr);
  EXPECT_EQ(SlotText(kStageSlot, kExperience), std::to_string(next.experience));
  EXPECT_EQ(SlotText(kStageSlot, kProfit), std::to_string(next.profit));
  EXPECT_FLOAT_EQ(SlotPart(kStageSlot, kProgress, 0).GetComponent<engine::Image>()->fillAmount,
                  2.0f / 5.0f);
  EXPECT_EQ(SlotText(kStageSlot, kProgress, 1), "2/5");
  EXPECT_EQ(SlotText(kStageSlot, kProgress, 2), "第" + std::to_string(next.level) + "关");
}

// One case: the level and coins written to the save, then whether the buy button is visible and
// whether it accepts a press. `pressable` goes unread when `shown` is false.
struct Purse {
  int level;
  int coins;
  bool shown;
  bool pressable;
};

// The buy buttons of house 3, whose first stage and first annex stage wait for later levels.
TEST_F(HouseDrawerTest, BuyButtonsFollowThePuzzleLevelAndTheCoins) {
  Open();
  for (int slot : {kStageSlot, kAnnexSlot}) {
    const Bulid entry = slot == kStageSlot ? HouseConfig(3).GetHouse()[0] : Annex(3, 0);
    // Keeps condition - 1, used by the first case, at level 1 or above.
    ASSERT_GT(entry.condition, 1);
    // The cases are one level short with ten times the price, one coin short, the exact price, and
    // more than enough of both.
    const Purse cases[] = {
        {entry.condition - 1, entry.coin * 10, false, false},
        {entry.condition, entry.coin - 1, true, false},
        {entry.condition, entry.coin, true, true},
        {entry.condition + 20, entry.coin + 1, true, true},
    };
    for (const Purse& purse : cases) {
      Data().Level(purse.level);
      Data().Coin(purse.coins);
      // The row takes up the new level and coins on selection, so both are set first.
      Select(3);
      const std::string label = "slot " + std::to_string(slot) + " level " +
                                std::to_string(purse.level) + " coins " +
                                std::to_string(purse.coins);
      ASSERT_EQ(SlotShows(slot, kBuy), purse.shown) << label;
      if (!purse.shown) continue;
      EXPECT_EQ(SlotText(slot, kBuy), std::to_string(entry.coin)) << label;
      EXPECT_EQ(SlotButton(slot, kBuy).IsInteractable(), purse.pressable) << label;
      // The button alone decides: a press on a disabled one buys nothing.
      TapWidget(SlotPart(slot, kBuy));
      // With the exact price the balance ends at 0, with one coin more at 1; one coin short leaves
      // it as it was.
      EXPECT_EQ(Data().Coin(), purse.pressable ? purse.coins - entry.coin : purse.coins) << label;
      // Puts both lines back to nothing built. Otherwise the case after a purchase would be
      // offered the second entry, with another price and condition.
      Saved(3).houseLevelNum = Saved(3).houseTwoNum = -1;
    }
  }
  // The last case left the puzzle level at the annex condition plus 20, and this selection
  // refreshes the row after the reset.
  Select(3);
  // Past its condition the bar reads full.
  EXPECT_EQ(SlotText(kAnnexSlot, kProgress, 2),
            std::to_string(Annex(3, 0).condition) + "/" + std::to_string(Annex(3, 0).condition));
}

TEST_F(HouseDrawerTest, TheLastStageBuiltCompletesTheRow) {
  // Index 3 means four of the five stages stand, so the tap buys the last one, index 4.
  Saved(0).houseLevelNum = 3;
  // Level and coins are set high so that neither the condition nor the price holds the purchase
  // back.
  Data().Level(200);
  Data().Coin(100000);
  Open();
  Select(0);
  TapWidget(SlotPart(kStageSlot, kBuy));
  ASSERT_EQ(Saved(0).houseLevelNum, 4);
  EXPECT_EQ(ShownChildren(Slot(kStageSlot)), (std::vector<int>{kComplete, kPicture}));
  EXPECT_EQ(SlotPart(kStageSlot, kPicture).GetComponent<engine::Image>()->sprite,
            HouseConfig(0).GetHouse()[4].sprite);
  // The house model shown is the last one.
  EXPECT_TRUE(HouseScene::Instance->trans[0]->Child(0)->Child(4)->activeSelf());
}

TEST_F(HouseDrawerTest, TheAnnexLineIsBoughtStageByStageUntilComplete) {
  Data().Level(200);
  Data().Coin(100000);
  Open();
  Select(1);
  const int count = HouseConfig(1).TwoCount();
  // With no stages the loop would prove nothing and count - 1 would index before the list.
  ASSERT_GT(count, 0);
  int experience = 0;
  int coins = Data().Coin();
  for (int k = 0; k < count; ++k) {
    EXPECT_EQ(SlotText(kAnnexSlot, kProgress, 1), std::to_string(k) + "/" + std::to_string(count));
    // There is no Select() between purchases, so the row has to move on to the next stage by
    // itself after each one.
    TapWidget(SlotPart(kAnnexSlot, kBuy));
    experience += Annex(1, k).experience;
    coins -= Annex(1, k).coin;
    // houseTwoNum holds the index of the last stage bought, so it equals k after purchase k. A
    // miss stops the test, since later taps build on this one.
    ASSERT_EQ(Saved(1).houseTwoNum, k);
  }
  EXPECT_EQ(Data().HouseExperience(), experience);
  EXPECT_EQ(Data().Coin(), coins);
  // Bought on a house with no stage yet: the house itself is still to be built.
  EXPECT_EQ(Saved(1).houseLevelNum, -1);
  EXPECT_EQ(TipText(1), "建造");
  EXPECT_EQ(ShownChildren(Slot(kAnnexSlot)), (std::vector<int>{kComplete, kPicture}));
  // The row keeps the picture of the last stage it offered.
  EXPECT_EQ(SlotPart(kAnnexSlot, kPicture).GetComponent<engine::Image>()->sprite,
            Annex(1, count - 1).sprite);
}

TEST_F(HouseDrawerTest, TheHouseLevelFollowsTheExperience) {
  const std::vector<int>& thresholds = Config().levelNum;
  // The level 2 steps read thresholds[2], so three entries are the least that work.
  ASSERT_GE(thresholds.size(), 3u);
  Open();
  struct Step {
    int experience;
    int level;
  };
  const int halfway = (thresholds[0] + thresholds[1]) / 2;
  // The order matters: the last step expects level 2 because the step before it reached that
  // level.
  const Step steps[] = {{0, 0},
                        {thresholds[0] - 1, 0},
                        {thresholds[0], 1},
                        {halfway, 1},
                        {thresholds[1], 2},
                        // Beyond the last threshold the level stays where it was.
                        {thresholds.back() + 100, 2}};
  for (const Step& step : steps) {
    Data().HouseExperience(step.experience);
    // Leaving and entering again makes the page work out the level from the new experience.
    Back();
    Open();
    // The bar counts towards the next level from zero, not from the start of the current one: at
    // level 1 it reads experience over thresholds[1], so reaching thresholds[0] doesn't empty it.
    const int threshold = thresholds[step.level];
    EXPECT_EQ(page().level, step.level) << step.experience;
    EXPECT_EQ(page().levelText->text, std::to_string(step.level)) << step.experience;
    EXPECT_EQ(page().experienceText->text,
              std::to_string(step.experience) + "/" + std::to_string(threshold));
    EXPECT_FLOAT_EQ(page().experienceImg->fillAmount,
                    std::min(1.0f, static_cast<float>(step.experience) / threshold));
  }
}

TEST_F(HouseDrawerTest, ABuildSendsStarsToTheExperienceBar) {
  Data().Coin(100000);
  Open();
  Select(0);
  TapWidget(SlotPart(kStageSlot, kBuy));
  EXPECT_EQ(CountOnPage("Star"), 20);
  const engine::Vec2 bar = page().experienceImg->rectTransform().anchoredPosition;
  // The text must match the logged form exactly, with one decimal per coordinate.
  char place[64];
  std::snprintf(place, sizeof place, "(%.1f, %.1f)", bar.x, bar.y);
  EXPECT_EQ(game.log().Count(place), 20u) << "each star logs the bar's place";
  // The sound may be on whichever player was free, so the players are searched by clip.
  engine::AudioSource* builder = nullptr;
  for (const auto& player : AudioManager::Instance->audioSources)
    if (player->isPlaying() && player->clip == AudioManager::Instance->buildHouseClip)
      builder = player.get();
  EXPECT_NE(builder, nullptr) << "the build sound plays";
  // The stars' flight is over within 1.1 seconds, and their clones must be gone with it.
  game.RunSeconds(1.1f);
  EXPECT_EQ(CountOnPage("Star"), 0);
}

TEST_F(HouseDrawerTest, ASideItemAboveTheHouseLevelIsLocked) {
  const int row = 2;
  const Bulid item = Side(0, row);
  // ExperienceFor(item.level - 1) needs a level of at least 0.
  ASSERT_GT(item.level, 0);
  Data().HouseExperience(ExperienceFor(item.level - 1));
  Open();
  Select(0);
  EXPECT_EQ(ShownChildren(Slot(row)), std::vector<int>{kLock});
  // It names the house level it waits for, in the page's language.
  EXPECT_EQ(SlotText(row, kLock), "家园" + std::to_string(item.level) + "级");
}

// The annex row's condition bar counts puzzle levels up to the one it waits for; levels
// played past it leave the bar full, never "9/7".
TEST_F(HouseDrawerTest, TheAnnexConditionNeverReadsPastItsTarget) {
  const Bulid next = Annex(0, 0);
  ASSERT_GT(next.condition, 1);
  // With a condition of 7, levels 6, 7 and 9 must read 6/7, 7/7 and 7/7.
  const struct {
    int level;
    int shown;
  } cases[] = {{next.condition - 1, next.condition - 1},
               {next.condition, next.condition},
               {next.condition + 2, next.condition}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level);
    Data().Level(c.level);
    Open();
    Select(0);
    // This grandchild is a small bar of its own: child 0 is the fill and child 1 the text.
    engine::GameObject& condition = SlotPart(kAnnexSlot, kProgress, 2);
    EXPECT_EQ(condition.Child(1)->GetComponent<engine::Text>()->text,
              std::to_string(c.shown) + "/" + std::to_string(next.condition));
    EXPECT_FLOAT_EQ(condition.Child(0)->GetComponent<engine::Image>()->fillAmount,
                    static_cast<float>(c.shown) / static_cast<float>(next.condition));
    Back();
  }
}

// Turns on the scripted host, whose recorded calls the tests count, so that a video ends when a
// test calls AnswerVideo().
class HouseDrawerVideoTest : public HouseDrawerTest {
 protected:
  HouseDrawerVideoTest() : HouseDrawerTest(true) {}
};

TEST_F(HouseDrawerVideoTest, AnUnlockedSideItemIsOwnedAfterTheVideo) {
  const int row = 3;
  const Bulid item = Side(0, row);
  // Exactly the threshold of the item's level, the least experience that unlocks it.
  const int experience = ExperienceFor(item.level);
  Data().HouseExperience(experience);
  Open();
  Select(0);
  EXPECT_EQ(ShownChildren(Slot(row)), (std::vector<int>{1, 2, kSideProgress, kVideo}));
  EXPECT_EQ(SlotText(row, kSideProgress, 1), "0/1");

  // Closed early or failed: nothing is granted.
  for (const char* answer : {"AdCloseCallback", "AdErrorCallback"}) {
    // The second round taps the same button after a failed answer, so a failure must leave it
    // ready to ask again; hence the two requests counted below.
    TapWidget(SlotPart(row, kVideo));
    AnswerVideo(answer);
    EXPECT_FALSE(Saved(0).otherNum[row - 2]) << answer;
    EXPECT_EQ(Data().HouseExperience(), experience) << answer;
  }
  EXPECT_EQ(game.host()->Count("showRwAd", "fz_video"), 2);

  TapWidget(SlotPart(row, kVideo));
  AnswerVideo("AdCompleteCallback");
  // A repeated completion of the same video must not pay twice: the experience rises by
  // item.experience once.
  AnswerVideo("AdCompleteCallback");
  EXPECT_TRUE(Saved(0).otherNum[row - 2]);
  EXPECT_EQ(Data().HouseExperience(), experience + item.experience);
  EXPECT_EQ(ShownChildren(Slot(row)), (std::vector<int>{kOwned, 1}));
  EXPECT_EQ(Data().Coin(), 0) << "a side item costs no coins";
  // Stage models hang under child 0 of a house and side-item models under child 1, in the order of
  // otherNum.
  EXPECT_TRUE(HouseScene::Instance->trans[0]->Child(1)->Child(row - 2)->activeSelf());
}

TEST_F(HouseDrawerVideoTest, TheRewardGoesToTheItemTheVideoWasWatchedFor) {
  // House 0's fifth side item sits on row 6, a row that house 1 does not have.
  const int row = 6;
  Data().HouseExperience(ExperienceFor(Side(0, row).level));
  Open();
  Select(0);
  TapWidget(SlotPart(row, kVideo));
  // The player moves to another house between the request and its answer, so the reward has to
  // remember house 0 and its item.
  Select(1);
  AnswerVideo("AdCompleteCallback");
  EXPECT_TRUE(Saved(0).otherNum[4]);
  // House 1 has four side items, so index 4 doesn't exist there; its list must keep its size and
  // stay false.
  EXPECT_EQ(Saved(1).otherNum, std::vector<bool>(4, false));
  EXPECT_EQ(page().nowHouse, 1);
  EXPECT_FALSE(Slot(row).activeSelf());
}

TEST_F(HouseDrawerVideoTest, EnteringStartsTheSeaAndBackReturnsToTheLevel) {
  Open();
  EXPECT_EQ(game.host()->Count("umengOnEvent", "house"), 1);
  engine::AudioSource& loop = *AudioManager::Instance->audioSources[0];
  EXPECT_TRUE(loop.isPlaying());
  EXPECT_TRUE(loop.loop);
  EXPECT_EQ(loop.clip, AudioManager::Instance->seaClip);
  // Opens the drawer and zooms in, so that Back() has both to undo.
  Select(2);

  Back();
  // The in-level screen is the bottom of a fresh stack (its daily check may put the sign-in
  // page over it).
  ASSERT_FALSE(UIManager::Instance->mPanelStack.empty());
  EXPECT_NE(dynamic_cast<HomePage*>(UIManager::Instance->mPanelStack.front().get()), nullptr);
  // The page must have left the stack altogether, not just be covered by another panel.
  for (const auto& panel : UIManager::Instance->mPanelStack) EXPECT_NE(panel.get(), &page());
  EXPECT_FALSE(page().IsShown());
  // The back button's click may sound on the same player, but the sea is gone.
  EXPECT_FALSE(loop.loop);
  EXPECT_FALSE(loop.isPlaying() && loop.clip == AudioManager::Instance->seaClip);
  // Leaving hides the house models by scaling their root to zero, the reverse of the scale of 1
  // that Open() sets.
  EXPECT_EQ(HouseScene::Instance->transform().LocalScale(), engine::Vec3(0.0f));
  EXPECT_FALSE(HouseScene::Instance->gameObject().Find("SheXiangJi")->activeSelf());
  EXPECT_EQ(game.scene().MainCamera(), GameManager::Instance->mainCamera.get());
  EXPECT_FALSE(HouseCamra::isOn);
  game.RunSeconds(HousePage::kDrawerSeconds);
  EXPECT_TRUE(DrawerAt(HousePage::kDrawerHidden));
  EXPECT_TRUE(game.log().Contains("HousePage>>Exit"));
}

}  // namespace
