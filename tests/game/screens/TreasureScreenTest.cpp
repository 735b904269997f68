/*
 * Plays visits to the chest screen and compares keys, prizes, offers and payments with both the
 * widgets and the save. A visit begins with a won level that brings the third key, or by pushing
 * the page directly. Three chests use up its keys, then an offer covers the rest until a video,
 * answered through the scripted host, brings three more. What the chests hold is drawn anew for a
 * visit, so tests either repeat visits until one fits or read the drawn values first and compare
 * against them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "Lots.h"
#include "ScreenScenario.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ChestItem.h"
#include "game/screens/OpenItem.h"
#include "game/screens/TreasurePage.h"
#include "game/screens/WinPage.h"

namespace {

class TreasureScreen : public ScreenScenario {
 protected:
  TreasurePage& Treasure() { return Panel<TreasurePage>(UIPanelType::TREASURE_PAGE); }
  ChestItem& Chest(int k) { return *Treasure().chestItem.at(k); }

  // Chooses a chest and lets it open.
  void Open(int k) {
    Tap(Chest(k).box);
    // The extra 0.05 s carries the run past the end of the opening, so callers can check the prize
    // straight away.
    game->RunSeconds(TreasurePage::kOpenSeconds + 0.05f);
  }
  bool OfferShown() { return Shown(Treasure().getKeyItem); }
  engine::GameObject& Refusal() { return Treasure().noButtonAni->gameObject(); }

  // Visits straight from the in-level screen until one has (or has not) a skin chest.
  void VisitUntil(bool withSkinChest) {
    for (int visit = 0; visit < 30; ++visit) {
      Push(UIPanelType::TREASURE_PAGE);
      // A fitting visit is left on top for the test to use; any other is closed so that the next
      // push draws again. If a skin chest is wanted and the list is empty, both sides are true and
      // the search goes on.
      if (Treasure().SkinChest().empty() != withSkinChest) return;
      Back();
    }
    FAIL() << "no such visit in 30";
  }
  // Throws when the visit has no skin chest, so call it only after VisitUntil(true) or a check
  // that the list is not empty.
  int SkinChest() { return Treasure().SkinChest().at(0); }
};

TEST_F(TreasureScreen, ThirdKeyOfAWinOpensItAndNineChestsTakeTheKeysAndTwoKeyVideos) {
  UseLot(lots::kOneCar);
  Data().Key(2);
  WinLot();
  ASSERT_TRUE(RunUntilOnTop(UIPanelType::TREASURE_PAGE, 3.0f));
  EXPECT_EQ(SavedData().Key(), 3);
  EXPECT_TRUE(Shown(Treasure().treasureChest));
  const int coinsBefore = SavedData().Coin();

  // The rounds take chests 0 to 2, 3 to 5 and 6 to 8. The saved keys fall from 3 to 2, 1 and 0 in
  // the first round and stay at 0 afterwards, because keys from a video are counted in the page's
  // own `keys` and not in the save.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 3; ++i) {
      const int k = round * 3 + i;
      EXPECT_FALSE(OfferShown()) << "chest " << k;
      Open(k);
      EXPECT_TRUE(Chest(k).isChose);
      EXPECT_FALSE(Shown(Chest(k).box));
      EXPECT_TRUE(Shown(Chest(k).coinBox));
      // Every opened chest uses up a saved key while any are left.
      EXPECT_EQ(SavedData().Key(), std::max(0, 2 - k)) << "chest " << k;
    }
    // No chest follows the last round: round * 3 + 3 would be 9, past the end of the chest list.
    if (round == 2) break;
    ASSERT_TRUE(OfferShown()) << "round " << round;
    EXPECT_FALSE(Shown(Treasure().openItem));
    EXPECT_TRUE(Shown(Treasure().getKeyButton));
    // The offer covers the chests: a closed chest cannot be chosen without a key.
    Tap(Chest(round * 3 + 3).box);
    EXPECT_FALSE(Chest(round * 3 + 3).isChose);
    Tap(Treasure().getKeyButton);
    Answer("AdCompleteCallback");
    EXPECT_EQ(Treasure().keys, 3);
    EXPECT_FALSE(OfferShown());
    EXPECT_TRUE(Shown(Treasure().openItem));
  }
  EXPECT_EQ(HostCalls("showRwAd", "key_video"), 2);
  // Waits beyond the refusal's delay so that an offer coming up late would be noticed too.
  game->RunSeconds(TreasurePage::kRefusalDelay + 0.1f);
  EXPECT_FALSE(OfferShown()) << "no chest is left for more keys: no key offer";
  EXPECT_EQ(Treasure().onClickTimes, 9);
  EXPECT_EQ(SavedData().Key(), 0);

  int chestCoins = 0;
  // A chest that is both special and skin gives a car, so its coins stay out of the sum: eight
  // chests of 100 and one car make 800.
  for (int k = 0; k < 9; ++k)
    if (!(Chest(k).isSpecial && Chest(k).isSkin)) chestCoins += Chest(k).coins;
  EXPECT_EQ(Treasure().GetCoin(), chestCoins);
  EXPECT_EQ(SavedData().Coin(), coinsBefore + chestCoins);

  // After the ninth prize: the double, on the screen and clear of the chests.
  ASSERT_TRUE(Shown(Treasure().doubleBtn));
  const auto corners =
      engine::RectTransform::Require(Treasure().doubleBtn->gameObject()).ScreenCorners();
  const auto chests = engine::RectTransform::Require(*Treasure().treasureChest).ScreenCorners();
  const engine::Vec2 screen = game->scene().ScreenSize();
  for (const auto& corner : corners) {
    EXPECT_GE(corner.x, 0.0f);
    EXPECT_GE(corner.y, 0.0f);
    EXPECT_LE(corner.x, screen.x);
    EXPECT_LE(corner.y, screen.y);
  }
  // Corners 0 and 2 are opposite, so their smaller and larger y bound each rectangle whichever way
  // up it is. A button from y = 100 to 180 and chests from 300 to 900 pass, since 180 <= 300.
  EXPECT_TRUE(std::max(corners[0].y, corners[2].y) <= std::min(chests[0].y, chests[2].y) ||
              std::min(corners[0].y, corners[2].y) >= std::max(chests[0].y, chests[2].y))
      << "the double lies above or below the chests, not over them";
  Tap(Treasure().doubleBtn);
  EXPECT_EQ(HostCalls("showRwAd", "key_double_video"), 1);
  Answer("AdCompleteCallback");
  // The win screen that follows pays the level's coins as well.
  const int levelCoin = Panel<WinPage>(UIPanelType::WIN_PAGE).levelCoin;
  // The chests paid once as they opened and the double adds twice that again. With 800 from the
  // chests and 50 for the level, the save has grown by 3 * 800 + 50 = 2450.
  EXPECT_EQ(SavedData().Coin(), coinsBefore + 3 * chestCoins + levelCoin);
  EXPECT_FALSE(Treasure().doubleBtn->interactable);
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"HomePage", "TreasurePage", "WinPage"}));
  EXPECT_EQ(SavedData().Key(), 0) << "and it stays there";
}

TEST_F(TreasureScreen, VisitWithoutASkinChestHasNineCoinChestsOfFiftyToTwoHundred) {
  VisitUntil(false);
  const std::set<std::string> amounts = {"+50", "+100", "+200"};
  std::set<std::string> seen;
  for (int k = 0; k < 9; ++k) {
    EXPECT_FALSE(Chest(k).isSpecial);
    EXPECT_TRUE(Chest(k).cointext->gameObject().activeSelf());
    EXPECT_EQ(amounts.count(Chest(k).cointext->text), 1u) << Chest(k).cointext->text;
    EXPECT_EQ(Chest(k).cointext->text, "+" + std::to_string(Chest(k).coins));
    seen.insert(Chest(k).cointext->text);
  }
  // Were the three amounts equally likely, nine equal ones would turn up in only one visit out of
  // 6561.
  EXPECT_GT(seen.size(), 1u) << "drawn per chest";
}

TEST_F(TreasureScreen, SkinChestWithEveryCarOwnedHoldsOneHundredFiftyCoins) {
  // The cars have to be owned before the page is entered, because entering settles what the skin
  // chest holds.
  Data().Cars(std::vector<bool>(PlayData::kCarCount, true));
  VisitUntil(true);
  ChestItem& chest = Chest(SkinChest());
  // The page still lists this chest as its skin chest, but with no car left to win it is an
  // ordinary coin chest.
  EXPECT_FALSE(chest.isSpecial);
  EXPECT_FALSE(chest.special->activeSelf());
  EXPECT_EQ(chest.coins, 150);
  EXPECT_EQ(chest.cointext->text, "+150");
  const int coins = SavedData().Coin();
  Open(SkinChest());
  EXPECT_EQ(SavedData().Coin(), coins + 150);
  EXPECT_EQ(Treasure().GetCoin(), 150);
}

TEST_F(TreasureScreen, WonCarIsOwnedAndCurrentAsSoonAsItsChestOpens) {
  VisitUntil(true);
  ChestItem& chest = Chest(SkinChest());
  const int car = Treasure().SkinIndex();
  // The index picks both the picture and the entry in the saved cars below, so the test stops here
  // if no car was drawn.
  ASSERT_GE(car, 1);
  EXPECT_TRUE(chest.isSpecial);
  EXPECT_TRUE(chest.isSkin);
  EXPECT_EQ(chest.specialImage->sprite->path, "CarImage/" + std::to_string(car));
  EXPECT_FALSE(chest.cointext->gameObject().activeSelf());
  const int coins = SavedData().Coin();
  Open(SkinChest());
  const PlayData saved = SavedData();
  EXPECT_TRUE(saved.Cars()[car]);
  EXPECT_EQ(saved.NowCar(), car);
  EXPECT_EQ(saved.Coin(), coins) << "a car, not coins";
  EXPECT_EQ(Treasure().GetCoin(), 0);
  // Leaving without the double keeps it.
  Tap(Treasure().closeBtn);
  EXPECT_TRUE(SavedData().Cars()[car]);
}

TEST_F(TreasureScreen, KeyOfferShowsItsRefusalThreeSecondsLaterAndTheRefusalGoesOn) {
  Push(UIPanelType::TREASURE_PAGE);
  // A visit starts with three keys. Two go here and the third on chest 2, which brings up the
  // offer.
  Open(0);
  Open(1);
  Tap(Chest(2).box);  // the last key
  game->RunFrames(1);
  ASSERT_TRUE(OfferShown());
  EXPECT_FALSE(Refusal().activeSelf());
  game->RunSeconds(2.9f);
  EXPECT_FALSE(Refusal().activeSelf());
  // Together with the 2.9 s before, this makes 3.05 s, just past the three-second delay, so the
  // refusal is pinned down from both sides.
  game->RunSeconds(0.15f);
  ASSERT_TRUE(Refusal().activeSelf());
  game->RunSeconds(0.4f);  // its entrance
  Tap(Refusal());
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"HomePage", "TreasurePage", "WinPage"}));
}

TEST_F(TreasureScreen, ClosingHidesTheChestsUnderTheWinScreenAndTheNextEntryShowsThemAgain) {
  Push(UIPanelType::TREASURE_PAGE);
  Open(4);
  Tap(Treasure().closeBtn);
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"HomePage", "TreasurePage", "WinPage"}));
  EXPECT_FALSE(Shown(Treasure().openItem));
  // Looks at each box's own flag, since the boxes are already reset while the screen around them
  // is hidden.
  for (int k = 0; k < 9; ++k) EXPECT_TRUE(Chest(k).box->activeSelf()) << "closed again";
  // Once the closing time is over, treasureChest is off and openItem's own flag is on again, ready
  // for the next entry.
  game->RunSeconds(TreasurePage::kCloseSeconds + 0.05f);
  EXPECT_FALSE(Treasure().treasureChest->activeSelf());
  EXPECT_TRUE(Treasure().openItem->gameObject().activeSelf());
  // A second close does nothing: the win screen is on top now.
  Treasure().BackToWinPage();
  EXPECT_EQ(StackNames().size(), 3u);

  // The win screen goes on to the next level and takes the treasure screen with it.
  WinPage& win = Panel<WinPage>(UIPanelType::WIN_PAGE);
  // The win screen shows its close control only after a while, so a tap made at once would miss
  // it.
  ASSERT_TRUE(game->RunUntil([&] { return Shown(win.closeBtn); }, 4.0f));
  Tap(win.closeBtn);
  ASSERT_TRUE(game->RunUntil([this] { return StackNames().size() == 1; }, 1.0f));
  EXPECT_FALSE(Treasure().IsShown());

  Push(UIPanelType::TREASURE_PAGE);
  EXPECT_TRUE(Shown(Treasure().treasureChest));
  EXPECT_TRUE(Shown(Treasure().openItem));
  // The first visit spent one key and left two; the new one starts from three and carries nothing
  // over.
  EXPECT_EQ(Treasure().keys, 3);
  for (int k = 0; k < 9; ++k) {
    EXPECT_TRUE(Shown(Chest(k).box));
    EXPECT_FALSE(Chest(k).isChose);
  }
}

// The close control stays usable while a chest opens; the chest chosen keeps the prize it
// showed, on a visit with and without a skin chest.
class TreasureClosedWhileAChestOpens : public TreasureScreen,
                                       public ::testing::WithParamInterface<bool> {};

TEST_P(TreasureClosedWhileAChestOpens, TheChestOpensAndPaysThePrizeItShowed) {
  const bool withSkinChest = GetParam();
  VisitUntil(withSkinChest);
  const int k = withSkinChest ? SkinChest() : 4;
  // The prize is noted before the tap. Closing resets the chests, and a value read afterwards
  // could have changed together with the one it is compared with.
  const std::string shown = Chest(k).cointext->text;
  const int car = Treasure().SkinIndex();
  const int coins = SavedData().Coin();
  const int keys = Data().Key();
  Tap(Chest(k).box);
  // Makes sure that the close below really falls within the opening, otherwise the test would
  // prove nothing.
  ASSERT_TRUE(Chest(k).opening) << "chest " << k << " chosen";
  Tap(Treasure().closeBtn);
  ASSERT_TRUE(IsOnTop(UIPanelType::WIN_PAGE));
  const int levelCoin = Panel<WinPage>(UIPanelType::WIN_PAGE).levelCoin;
  game->RunSeconds(TreasurePage::kOpenSeconds + 0.05f);
  EXPECT_TRUE(Chest(k).coinBox->activeSelf()) << "it opens to show its prize";
  // Pushing the page directly does not need saved keys, so the save may already be at zero: 2
  // becomes 1, but 0 stays 0.
  EXPECT_EQ(SavedData().Key(), std::max(0, keys - 1));
  if (withSkinChest) {
    EXPECT_TRUE(Chest(k).special->activeSelf());
    EXPECT_TRUE(SavedData().Cars().at(car)) << "the car it showed";
    EXPECT_EQ(SavedData().Coin(), coins + levelCoin) << "and no coins in its place";
  } else {
    EXPECT_EQ(Chest(k).cointext->text, shown);
    EXPECT_TRUE(Chest(k).cointext->gameObject().activeSelf());
    // Both payments must arrive: from 300 coins, a level worth 50 and a chest of 100 lead to 450.
    EXPECT_EQ(SavedData().Coin(), coins + levelCoin + Chest(k).coins);
  }
}

INSTANTIATE_TEST_SUITE_P(SkinChestOrNot, TreasureClosedWhileAChestOpens, ::testing::Bool());

TEST_F(TreasureScreen, ChestPickedByTheGameUsesAKeyAndTheLastOneLeftIsReachedToo) {
  Push(UIPanelType::TREASURE_PAGE);
  Treasure().OnChestOpen();
  EXPECT_EQ(Treasure().keys, 2);
  // A chest counts in isOver from the moment it is chosen, while it is still opening.
  EXPECT_EQ(Treasure().isOver, 1);
  int picked = -1;
  for (int k = 0; k < 9; ++k)
    if (Chest(k).isChose) picked = k;
  ASSERT_GE(picked, 0);
  EXPECT_LT(picked, 8) << "drawn among the first eight";
  EXPECT_FALSE(Chest(picked).BoxButton()->interactable) << "not to be chosen again while it opens";
  game->RunSeconds(TreasurePage::kOpenSeconds + 0.05f);
  EXPECT_EQ(Treasure().onClickTimes, 1);
  EXPECT_FALSE(Shown(Chest(picked).box));

  // With the first eight chosen, the ninth is taken as the last one left.
  for (int k = 0; k < 8; ++k) {
    // Eight chests need more than the three keys of a visit, so keys are topped up before each
    // one; otherwise the offer would cover the chests and the taps would be lost.
    Treasure().OnAds();
    // The chest picked above is skipped, so the seven opened here bring isOver to 8.
    if (!Chest(k).isChose) Open(k);
  }
  Treasure().OnAds();
  ASSERT_EQ(Treasure().isOver, 8);
  Treasure().OnChestOpen();
  EXPECT_TRUE(Chest(8).isChose);
  EXPECT_EQ(Treasure().isOver, 9);
}

TEST_F(TreasureScreen, ChestOrderStaysAPermutationAndCarriesOnBetweenVisits) {
  std::set<std::array<int, 9>> orders;
  for (int visit = 0; visit < 20; ++visit) {
    Push(UIPanelType::TREASURE_PAGE);
    std::array<int, 9> order = Treasure().BoxID();
    // Stored before sorting, which would make all orders look alike. Once sorted, the copy must
    // read 0 to 8; a duplicate would push some number out and fail the comparison.
    orders.insert(order);
    std::sort(order.begin(), order.end());
    std::array<int, 9> identity{};
    std::iota(identity.begin(), identity.end(), 0);
    EXPECT_EQ(order, identity);
    if (!Treasure().SkinChest().empty()) {
      // The first entry of the order decides which chest is the skin chest, on visits that have
      // one.
      EXPECT_EQ(SkinChest(), Treasure().BoxID()[0]);
    }
    Back();
  }
  // At least 16 different orders in 20 visits leaves room for four chance repeats, yet fails if
  // the order stops changing between visits.
  EXPECT_GT(orders.size(), 15u);
}

}  // namespace
