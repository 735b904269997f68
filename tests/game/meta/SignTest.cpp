/*
 * Runs the sign-in calendar in a whole game, mostly through taps on its buttons. A test sets the
 * claimed days and the list of launch days in the shared progress, opens the page, lets its slide
 * finish and then taps. Claiming an ordinary day goes through a popup, while the seventh day leads
 * to the shop. Results are read from the panel stack, the progress in memory and the save files.
 * The calendar has to be set before the page opens, because the tests expect the page to show the
 * state it was opened with.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/HouseScene.h"
#include "game/meta/ShopPage.h"
#include "game/meta/SignPage.h"
#include "game/meta/SignPanle.h"
#include "game/play/HomePage.h"
#include "support/ScreenDriver.h"

namespace {

using screens::Progress;
using screens::StackNames;
using screens::Tap;
using Names = std::vector<std::string>;

// The extra 0.1 s makes sure the page is at rest, since it ignores taps while it slides.
constexpr float kSlideSeconds = 0.6f;  // the page slides in and out over 0.5 s
// These three numbers are both the looks a test expects and the child indices of a day's item, so
// they must follow the order of the item's children.
constexpr int kClaimed = 0;
constexpr int kClaimable = 1;
constexpr int kLocked = 2;

class SignTest : public screens::InLevelScreenTest {
 protected:
  // The default options run without a scripted host. SignHostTest passes its own to get one.
  explicit SignTest(GameHarness::Options options = {}) : InLevelScreenTest(std::move(options)) {}

  // The calendar as the daily check leaves it after `launches` days, with some days claimed.
  void SetCalendar(int launches, std::set<int> claimed = {}) {
    // Emptying the list first lets one test call this several times: the count ends at `launches`
    // and not at a running total.
    Progress().DaysList().Clear();
    for (int day = 1; day <= launches; ++day)
      Progress().DaysList().Add("12/" + std::to_string(day));
    // Writes every flag, so a day missing from `claimed` is reset. Days count from 0: {1} claims
    // the second day.
    for (int i = 0; i < PlayData::kSignInDays; ++i) Progress().Days()[i] = claimed.count(i) > 0;
  }

  SignPage& OpenSignPage() {
    UIManager::Instance->PushPanel(UIPanelType::SIGN_PAGE);
    game.RunSeconds(kSlideSeconds);
    auto* page = screens::TopPanel<SignPage>();
    // gtest's ASSERT macros need a function that returns void, so a helper that returns a
    // reference has to use EXPECT.
    EXPECT_NE(page, nullptr);
    return *page;
  }

  // Days count from 0 here, so the children of signBtns must stand in calendar order.
  engine::GameObject& DayItem(SignPage& page, int day) { return *page.signBtns->Child(day); }

  // The one look an item shows; -1 when it shows none or several.
  int Look(engine::GameObject& item) {
    int shown = -1;
    for (int look = 0; look < 3; ++look) {
      if (!screens::Shown(item, look)) continue;
      // A second visible look ends the search, so an item that shows its claimed mark and its
      // claim button together matches no expected look.
      if (shown >= 0) return -1;
      shown = look;
    }
    return shown;
  }

  std::vector<int> Looks(SignPage& page) {
    std::vector<int> looks;
    for (int day = 0; day < PlayData::kSignInDays; ++day) looks.push_back(Look(DayItem(page, day)));
    return looks;
  }

  // Sends the tap without checking the page first, so it also serves to show that a tap in
  // mid-slide does nothing.
  void TapClaim(SignPage& page, int day) { Tap(game, *DayItem(page, day).Child(kClaimable)); }

  // Needs a claimable day before the seventh, on a page at rest. The seventh day opens the shop
  // and no popup.
  SignPanle& OpenPopup(SignPage& page, int day) {
    TapClaim(page, day);
    auto* popup = screens::TopPanel<SignPanle>();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }

  int DayCoins(int day) { return UIManager::Instance->signCoin[day]; }

  float AnchoredY(const engine::Ref<engine::Button>& button) {
    return button->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.y;
  }

  // Counts clicks since the audio record was last cleared. Matching part of the name leaves any
  // path or ending around it out of account.
  size_t ClicksHeard() {
    size_t clicks = 0;
    for (const std::string& clip : game.platform().audio().PlayedClips())
      if (clip.find("onButtonClick") != std::string::npos) ++clicks;
    return clicks;
  }
};

// With the scripted host a video stays open until the test answers it, so closing, failing and
// late answers can be played. Without a host it completes at once.
class SignHostTest : public SignTest {
 protected:
  SignHostTest() : SignTest(GameHarness::Options::WithScriptedHost()) {}
};

TEST_F(SignTest, EachDayShowsWhetherItIsClaimedClaimableOrLocked) {
  struct Case {
    int launches;
    std::set<int> claimed;
    std::vector<int> looks;
  };
  const int c = kClaimed, o = kClaimable, l = kLocked;
  // The number of launches opens that many days from the left and the claimed set then marks some
  // of them. For {3, {1}} days 0 to 2 are open and day 1 is claimed, which gives o, c, o and four
  // locked days.
  const Case cases[] = {
      {0, {}, {l, l, l, l, l, l, l}},  {1, {}, {o, l, l, l, l, l, l}},  // the first launch
      {3, {}, {o, o, o, l, l, l, l}},  // three days, nothing claimed yet
      {3, {1}, {o, c, o, l, l, l, l}}, {7, {0, 1, 2, 3, 4, 5}, {c, c, c, c, c, c, o}},
      {7, {}, {o, o, o, o, o, o, o}},
  };
  for (const Case& test : cases) {
    SetCalendar(test.launches, test.claimed);
    // The case before leaves the calendar on the stack. Going back to the level makes each case
    // open it anew with the progress just set.
    screens::BackToLevel(game);
    SignPage& page = OpenSignPage();
    EXPECT_EQ(Looks(page), test.looks) << test.launches << " launches";
  }
}

TEST_F(SignTest, InLevelSignInButtonOpensTheCalendar) {
  SetCalendar(2, {0});
  // Takes the player's way through the button, where OpenSignPage pushes the panel directly.
  Tap(game, screens::TopPanel<HomePage>()->signBtn->gameObject());
  game.RunSeconds(kSlideSeconds);
  auto* page = screens::TopPanel<SignPage>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Look(DayItem(*page, 0)), kClaimed);
  EXPECT_EQ(Look(DayItem(*page, 1)), kClaimable);
}

TEST_F(SignTest, DaysShowTheRewardsThePopupPays) {
  SignPage& page = OpenSignPage();
  for (int day = 0; day < PlayData::kSignInDays; ++day) {
    engine::GameObject& item = DayItem(page, day);
    EXPECT_EQ(item.Find("Day")->GetComponent<engine::Text>()->text,
              "第" + std::to_string(day + 1) + "天");
    // The seventh day gives a skin and no coins, so the coin amount and picture are not compared
    // for it.
    if (day == SignPage::kSeventhDay) continue;
    EXPECT_EQ(item.Find("Amount")->GetComponent<engine::Text>()->text,
              std::to_string(DayCoins(day)));
    EXPECT_EQ(item.Find("Picture")->GetComponent<engine::Image>()->sprite,
              UIManager::Instance->signSprites[day]);
  }
  // The loop compares the items with the configured table only. One fixed amount ties that table
  // to the 20 coins the claim tests count on.
  EXPECT_EQ(DayCoins(1), 20);
}

TEST_F(SignTest, ClaimingADayPaysItsCoinsOnceAndSavesIt) {
  SetCalendar(3);
  // Starting from 7 coins shows that the reward is added and does not replace the balance: 7 + 20
  // = 27.
  Progress().Coin(7);
  SignPage& page = OpenSignPage();

  SignPanle& popup = OpenPopup(page, 1);
  // signNum counts days from 0 while the label counts from 1, so index 1 reads as day 2.
  EXPECT_EQ(SignPage::signNum, 1);
  EXPECT_EQ(popup.dayText->text, "第2天");
  EXPECT_EQ(popup.coinNum->text, "20");
  EXPECT_EQ(popup.coinImg->sprite, UIManager::Instance->signSprites[1]);
  // The z and w of the sprite's rect are its width and height: the picture is drawn at the
  // sprite's own size, not stretched to a fixed frame.
  EXPECT_EQ(popup.coinImg->gameObject().GetComponent<engine::RectTransform>()->Size(),
            engine::Vec2(popup.coinImg->sprite->rect.z, popup.coinImg->sprite->rect.w));
  EXPECT_FALSE(page.IsInteractable());

  Tap(game, popup.getBtn->gameObject());
  EXPECT_EQ(Progress().Coin(), 27);
  // Reading the files back shows that the claim itself saved both the coins and the flag, with no
  // later step needed.
  const PlayData saved = screens::ReadSaveFiles(game);
  EXPECT_EQ(saved.Coin(), 27);
  EXPECT_TRUE(saved.Days()[1]);
  EXPECT_EQ(StackNames(), (Names{"HomePage", "SignPage"}));
  EXPECT_TRUE(page.IsInteractable());
  EXPECT_FALSE(popup.IsShown());
  EXPECT_EQ(Looks(page), (std::vector<int>{kClaimable, kClaimed, kClaimable, kLocked, kLocked,
                                           kLocked, kLocked}));

  Tap(game, *DayItem(page, 1).Child(kClaimable));
  EXPECT_EQ(StackNames(), (Names{"HomePage", "SignPage"})) << "a claimed day has no claim button";
}

// The second day is worth 20 coins, so the video pays 10 * 20 = 200 on an empty balance.
TEST_F(SignTest, VideoClaimPaysTenTimes) {
  SetCalendar(2);
  SignPage& page = OpenSignPage();
  SignPanle& popup = OpenPopup(page, 1);
  Tap(game, popup.adGetBtn->gameObject());  // no host: the video completes at once
  EXPECT_EQ(Progress().Coin(), 200);
  EXPECT_TRUE(screens::ReadSaveFiles(game).Days()[1]);
  EXPECT_EQ(StackNames(), (Names{"HomePage", "SignPage"}));
  EXPECT_EQ(Look(DayItem(page, 1)), kClaimed);
}

TEST_F(SignTest, PopupCloseClaimsNothing) {
  SetCalendar(1);
  SignPage& page = OpenSignPage();
  SignPanle& popup = OpenPopup(page, 0);
  // std::find compares whole log entries, so a longer text that merely contains 10 does not count.
  EXPECT_TRUE(game.log().Texts().end() !=
              std::find(game.log().Texts().begin(), game.log().Texts().end(), "10"))
      << "the first day's coins are logged on entry";
  Tap(game, popup.signPageBtn->gameObject());
  EXPECT_EQ(Progress().Coin(), 0);
  EXPECT_FALSE(Progress().Days()[0]);
  EXPECT_EQ(StackNames(), (Names{"HomePage", "SignPage"}));
  EXPECT_EQ(Look(DayItem(page, 0)), kClaimable);
}

TEST_F(SignHostTest, VideoClaimWaitsForACompletedVideoAndPaysOnce) {
  SetCalendar(2);
  SignPage& page = OpenSignPage();
  SignPanle& popup = OpenPopup(page, 1);
  // Neither a closed nor a failed video may use up the day. The popup has to stay, because the
  // next round taps the same button again.
  for (const char* answer : {"AdCloseCallback", "AdErrorCallback"}) {
    Tap(game, popup.adGetBtn->gameObject());
    screens::Answer(game, answer);
    EXPECT_EQ(Progress().Coin(), 0) << answer;
    EXPECT_EQ(screens::TopPanel<SignPanle>(), &popup) << "the popup stays after " << answer;
  }
  EXPECT_EQ(game.host()->Count("showRwAd", "home_video"), 2);

  Tap(game, popup.adGetBtn->gameObject());
  screens::Answer(game, "AdCompleteCallback");
  EXPECT_EQ(Progress().Coin(), 200);
  EXPECT_EQ(StackNames(), (Names{"HomePage", "SignPage"}));

  // A video answer that comes after the day was claimed otherwise pays nothing more and
  // leaves the calendar where it is.
  SignPanle& again = OpenPopup(page, 0);
  // The video is requested first and the day is then claimed the plain way while that video is
  // still open. The first day adds 10 to the 200; the late answer must not add its tenfold 100.
  Tap(game, again.adGetBtn->gameObject());
  Tap(game, again.getBtn->gameObject());
  EXPECT_EQ(Progress().Coin(), 210);
  screens::Answer(game, "AdCompleteCallback");
  EXPECT_EQ(Progress().Coin(), 210);
  EXPECT_EQ(StackNames(), (Names{"HomePage", "SignPage"}));
}

TEST_F(SignTest, SeventhDayRestartsTheCycleAndGivesASkinInTheShop) {
  SetCalendar(7);
  SignPage& page = OpenSignPage();
  // Uses TapClaim and not OpenPopup, because this day leads straight to the shop.
  TapClaim(page, SignPage::kSeventhDay);

  EXPECT_EQ(StackNames(), (Names{"HomePage", "SignPage", "ShopPage"}));
  // -1 lies outside the day indices 0 to 6, so no day stays selected once the cycle restarts.
  EXPECT_EQ(SignPage::signNum, -1);
  EXPECT_EQ(Progress().DaysList().Count(), 0);
  int owned = 0;
  for (bool skin : Progress().Cars()) owned += skin ? 1 : 0;
  EXPECT_EQ(owned, 2) << "a free skin";
  EXPECT_NE(Progress().NowCar(), 0);
  const PlayData saved = screens::ReadSaveFiles(game);
  EXPECT_EQ(saved.DaysList().Count(), 0);
  for (bool claimed : saved.Days()) EXPECT_FALSE(claimed);

  // Back on the calendar, everything is locked until the next new day.
  game.RunSeconds(4.5f);
  UIManager::Instance->BackToLastPanel();
  // With the list of days empty this is the state of zero launches: every item is locked, the just
  // claimed seventh included.
  EXPECT_EQ(Looks(page), std::vector<int>(PlayData::kSignInDays, kLocked));
}

TEST_F(SignTest, SeventhDayWithEverySkinOwnedShowsTheSkinScreenUnderTheShop) {
  SetCalendar(7, {0, 2});
  // With no skin left to win, the skin screen goes onto the stack before the shop, and the cycle
  // must still restart in the save.
  for (int skin = 0; skin < PlayData::kCarCount; ++skin) Progress().Cars()[skin] = true;
  SignPage& page = OpenSignPage();
  TapClaim(page, SignPage::kSeventhDay);
  EXPECT_EQ(StackNames(), (Names{"HomePage", "SignPage", "SkinPage", "ShopPage"}));
  EXPECT_EQ(screens::ReadSaveFiles(game).DaysList().Count(), 0);
}

TEST_F(SignTest, RestartedCycleIsSavedEvenWhenTheShopHasNoSkinToGive) {
  SetCalendar(7, {3});
  // The case between the other two: skins are still missing, but only those for which IsVideoCar
  // holds, and the shop gives none of them here.
  for (int skin = 0; skin < PlayData::kCarCount; ++skin)
    Progress().Cars()[skin] = !ShopPage::IsVideoCar(skin);
  // Without this save the files might never have held seven days and a claimed day 3, and the
  // checks at the end would pass even if the restart were not saved.
  Progress().Coin(5);  // saves the calendar as it stands
  SignPage& page = OpenSignPage();
  TapClaim(page, SignPage::kSeventhDay);
  EXPECT_EQ(StackNames(), (Names{"HomePage", "SignPage", "ShopPage"}));
  const PlayData saved = screens::ReadSaveFiles(game);
  EXPECT_EQ(saved.DaysList().Count(), 0);
  EXPECT_FALSE(saved.Days()[3]);
}

TEST_F(SignTest, SettingsButtonOpensAndClosesTheFoldOut) {
  SignPage& page = OpenSignPage();
  // Folded, both buttons rest at the same height; opened, each has its own.
  EXPECT_EQ(AnchoredY(page.soundBtn), SignPage::kFoldedY);
  EXPECT_EQ(AnchoredY(page.shockBtn), SignPage::kFoldedY);

  Tap(game, page.settingBtn->gameObject());
  game.RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(AnchoredY(page.soundBtn), SignPage::kSoundOpenY);
  EXPECT_FLOAT_EQ(AnchoredY(page.shockBtn), SignPage::kShockOpenY);
  // Child 0 is the mark of a switch that is on. A new player starts with the sound on and the
  // shock off.
  EXPECT_TRUE(page.soundBtn->gameObject().Child(0)->activeSelf());
  EXPECT_FALSE(page.shockBtn->gameObject().Child(0)->activeSelf());

  Tap(game, page.settingBtn->gameObject());
  game.RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(AnchoredY(page.soundBtn), SignPage::kFoldedY);
  EXPECT_FLOAT_EQ(AnchoredY(page.shockBtn), SignPage::kFoldedY);
}

TEST_F(SignTest, SwitchesFlipAndSaveAtOnceAndSoundOffSilencesTheClicks) {
  SignPage& page = OpenSignPage();
  Tap(game, page.settingBtn->gameObject());
  game.RunSeconds(0.6f);
  // The silence checked later means something only if clicks were heard before, hence the ASSERT.
  ASSERT_GT(ClicksHeard(), 0u) << "buttons click while the sound is on";

  Tap(game, page.soundBtn->gameObject());
  EXPECT_FALSE(Progress().IsSound());
  EXPECT_FALSE(screens::ReadSaveFiles(game).IsSound());
  EXPECT_FALSE(page.soundBtn->gameObject().Child(0)->activeSelf());

  // Drops the clicks recorded while the sound was still on, so that the empty record below covers
  // only taps made after it went off.
  game.platform().audio().Clear();
  Tap(game, page.shockBtn->gameObject());
  EXPECT_TRUE(Progress().IsShock());
  EXPECT_TRUE(screens::ReadSaveFiles(game).IsShock());
  EXPECT_TRUE(page.shockBtn->gameObject().Child(0)->activeSelf());
  Tap(game, page.settingBtn->gameObject());
  game.RunSeconds(0.6f);
  EXPECT_TRUE(game.platform().audio().PlayedClips().empty()) << "no clip with the sound off";

  // The marks follow the saved switches when the fold-out opens again.
  Progress().IsShock(false);
  // The shock switch was changed behind the page's back while folded, so opening has to read it
  // again. The mark is checked at once, before the buttons have moved.
  Tap(game, page.settingBtn->gameObject());
  EXPECT_FALSE(page.shockBtn->gameObject().Child(0)->activeSelf());
  game.RunSeconds(0.6f);
  Tap(game, page.soundBtn->gameObject());
  EXPECT_TRUE(Progress().IsSound());
  EXPECT_TRUE(page.soundBtn->gameObject().Child(0)->activeSelf());
  // The tap that reopened the fold-out was still silent. The sound button's tap is the one heard,
  // which requires the switch to flip before its click is played.
  EXPECT_EQ(ClicksHeard(), 1u) << "switched on, the switch's own click is heard";
}

TEST_F(SignTest, PageSlidesInFromTheRightAndTakesNoTapsMeanwhile) {
  SetCalendar(1);
  // Pushes the panel directly, because OpenSignPage would run the slide to its end.
  UIManager::Instance->PushPanel(UIPanelType::SIGN_PAGE);
  auto* page = screens::TopPanel<SignPage>();
  ASSERT_NE(page, nullptr);
  auto* rect = page->gameObject().GetComponent<engine::RectTransform>();
  const float canvasWidth = engine::Canvas::RootOf(page->gameObject())->Size().x;
  game.RunFrames(1);
  EXPECT_GT(rect->anchoredPosition.x, 0.8f * canvasWidth);

  // After 0.2 s of the 0.5 s slide the tap must be ignored. Another 0.4 s makes 0.6 s, when the
  // page is at rest and the same tap opens the popup.
  game.RunSeconds(0.2f);
  TapClaim(*page, 0);
  EXPECT_EQ(StackNames(), (Names{"HomePage", "SignPage"}));
  game.RunSeconds(0.4f);
  EXPECT_EQ(rect->anchoredPosition, engine::Vec2(0.0f));
  TapClaim(*page, 0);
  EXPECT_EQ(StackNames(), (Names{"HomePage", "SignPage", "SignPanle"}));
}

TEST_F(SignTest, CloseSlidesThePageOutToTheInLevelScreen) {
  SignPage& page = OpenSignPage();
  Tap(game, page.homePageBtn->gameObject());
  // The page leaves the stack only when its slide out has ended, not at the tap.
  EXPECT_EQ(StackNames(), (Names{"HomePage", "SignPage"})) << "still sliding";
  game.RunSeconds(kSlideSeconds);
  EXPECT_EQ(StackNames(), (Names{"HomePage"}));
  EXPECT_TRUE(screens::TopPanel<HomePage>()->IsInteractable());

  // Opened again, it slides in and takes taps as before.
  SignPage& again = OpenSignPage();
  // The same page object is shown again, so whatever the slide out changed has to be undone on
  // opening.
  EXPECT_EQ(&again, &page);
  Tap(game, page.settingBtn->gameObject());
  game.RunSeconds(0.6f);
  EXPECT_FLOAT_EQ(AnchoredY(page.soundBtn), SignPage::kSoundOpenY);
}

TEST_F(SignTest, HouseButtonReplacesTheStackWithTheHousePage) {
  SignPage& page = OpenSignPage();
  Tap(game, page.houseBtn->gameObject());
  // The in-level screen is gone from the stack too, unlike the other ways out of the calendar,
  // which keep it at the bottom.
  EXPECT_EQ(StackNames(), (Names{"HousePage"}));
  ASSERT_NE(HouseScene::Instance, nullptr) << "the boot scene has no house scene";
  ASSERT_TRUE(page.cameraAndLight);
  EXPECT_TRUE(page.cameraAndLight->activeSelf());
  EXPECT_EQ(page.cameraAndLight->Parent()->transform().LocalScale(), engine::Vec3(1.0f));
  // The house's cameraAndLight comes on and the level's main camera goes off; the change needs
  // both.
  EXPECT_FALSE(GameManager::Instance->mainCamera->gameObject().activeSelf());
}

}  // namespace
