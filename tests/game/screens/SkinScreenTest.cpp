/*
 * Plays the skin page through real wins, direct pushes and host answers, and reads the result both
 * from its widgets and from the saved progress. A win that brings the level number to 5 puts this
 * page up first, and the win page takes over once it is closed or its reward has been shown. The
 * parameterised part pushes the page many times to collect the cars it can offer. Ownership is set
 * before the page is pushed, since the offer depends on it.
 */
#include <gtest/gtest.h>

#include <set>

#include "Lots.h"
#include "ScreenScenario.h"
#include "game/screens/SkinPage.h"
#include "game/screens/WinPage.h"

namespace {

class SkinScreen : public ScreenScenario {
 protected:
  SkinPage& Skin() { return Panel<SkinPage>(UIPanelType::SKIN_PAGE); }
  WinPage& Win() { return Panel<WinPage>(UIPanelType::WIN_PAGE); }
  engine::GameObject* Part(const std::string& name) { return Skin().gameObject().Find(name); }

  // Car 0 is owned whatever the set says, so {4} gives a player with cars 0 and 4 and leaves ten
  // to offer.
  void OwnCars(const std::set<int>& owned) {
    std::vector<bool> cars(PlayData::kCarCount, false);
    for (int i = 0; i < PlayData::kCarCount; ++i) cars[i] = i == 0 || owned.count(i) > 0;
    Data().Cars(cars);
  }
  void OwnEveryCar() { Data().Cars(std::vector<bool>(PlayData::kCarCount, true)); }

  // Wins level 4, which makes the level number 5.
  void WinLevelFour() {
    UseLot(lots::kOneCar);
    Data().Level(4);
    WinLot();
  }
};

TEST_F(SkinScreen, WinningLevelFourOpensItAtOnceAndItsCloseLeadsToThatLevelsWinScreen) {
  WinLevelFour();
  ASSERT_TRUE(IsOnTop(UIPanelType::SKIN_PAGE)) << "at once, with no pause";
  EXPECT_EQ(SavedData().Level(), 5);
  EXPECT_TRUE(Skin().IsOffering());
  EXPECT_TRUE(Shown(Skin().adBtn));
  EXPECT_FALSE(Shown(Skin().exitBtn));
  EXPECT_EQ(Skin().skin->sprite->path, "CarImage/" + std::to_string(Skin().Now()));
  // 1.4 s and then 0.15 s more put the two checks on either side of the 1.5 s mark.
  game->RunSeconds(1.4f);
  EXPECT_FALSE(Shown(Skin().exitBtn)) << "closable only after 1.5 s";
  game->RunSeconds(0.15f);
  ASSERT_TRUE(Shown(Skin().exitBtn));

  // The balance is taken before the tap because the win page has already paid its coins by the
  // time the tap returns.
  const int coins = SavedData().Coin();
  Tap(Skin().exitBtn);
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"HomePage", "WinPage"}));
  EXPECT_FALSE(Skin().IsShown());
  EXPECT_EQ(SavedData().Coin(), coins + Win().levelCoin) << "the win screen pays the level";
  EXPECT_EQ(SavedData().Level(), 5);
  EXPECT_FALSE(SavedData().Cars()[Skin().Now()]) << "closed without the car";
}

TEST_F(SkinScreen, VideoRewardMakesTheOfferedCarOwnedAndCurrentThenTheWinScreenFollows) {
  WinLevelFour();
  ASSERT_TRUE(IsOnTop(UIPanelType::SKIN_PAGE));
  // Held by value so that the checks after the reward still name the car that was first offered.
  const int offered = Skin().Now();
  Tap(Skin().adBtn);
  EXPECT_EQ(HostCalls("showRwAd", "new_car_video"), 1);
  Answer("AdErrorCallback");
  EXPECT_FALSE(SavedData().Cars()[offered]) << "a failed video changes nothing";
  EXPECT_TRUE(Shown(Skin().adBtn));

  Tap(Skin().adBtn);
  Answer("AdCompleteCallback");
  const PlayData saved = SavedData();
  EXPECT_TRUE(saved.Cars()[offered]);
  EXPECT_EQ(saved.NowCar(), offered);
  EXPECT_TRUE(Shown(Skin().isUnlock));
  EXPECT_FALSE(Shown(Skin().adBtn));
  EXPECT_FALSE(Shown(Skin().exitBtn));
  // The close control does not come back after the reward: the screen closes by itself.
  game->RunSeconds(1.4f);
  EXPECT_FALSE(Shown(Skin().exitBtn));
  EXPECT_TRUE(IsOnTop(UIPanelType::SKIN_PAGE));
  game->RunSeconds(0.15f);
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"HomePage", "WinPage"}));
  EXPECT_FALSE(Shown(Skin().isUnlock));
  game->RunSeconds(2.0f);
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"HomePage", "WinPage"})) << "entered once";
}

TEST_F(SkinScreen, WithEveryCarOwnedItPaysOneHundredFiftyCoinsOnEveryEntry) {
  OwnEveryCar();
  for (int entry = 0; entry < 2; ++entry) {
    // Read anew in each round, so the second entry has to pay its own 150 on top of the first.
    const int coins = SavedData().Coin();
    Push(UIPanelType::SKIN_PAGE);
    EXPECT_EQ(SavedData().Coin(), coins + 150) << "entry " << entry;
    EXPECT_FALSE(Skin().IsOffering());
    EXPECT_FALSE(Shown(Part("Box")));
    EXPECT_TRUE(Shown(Part("CoinBox")));
    EXPECT_TRUE(Shown(Part("LogoCoin")));
    // No car to unlock, so no video to offer.
    EXPECT_FALSE(Shown(Skin().adBtn));
    game->RunSeconds(1.6f);
    EXPECT_TRUE(Shown(Skin().exitBtn));
    Back();
  }
}

struct OfferCase {
  std::set<int> owned;    // besides car 0
  std::set<int> offered;  // every car the offer may fall on
};

class SkinOffer : public SkinScreen, public ::testing::WithParamInterface<OfferCase> {};

// The offer is drawn among the cars not owned, by their position in that list, never at
// positions 9 and 11.
TEST_P(SkinOffer, FallsOnEveryCarNotOwnedButThoseAtPositionNineAndEleven) {
  OwnCars(GetParam().owned);
  std::set<int> seen;
  // If ten cars are drawn evenly, 300 entries miss one of them with a chance far below one in a
  // billion, so the set can be compared exactly.
  for (int entry = 0; entry < 300; ++entry) {
    Push(UIPanelType::SKIN_PAGE);
    seen.insert(Skin().Now());
    Back();
  }
  EXPECT_EQ(seen, GetParam().offered);
}

// With cars 2 and 7 owned the list is 1, 3, 4, 5, 6, 8, 9, 10, 11; car 11 then stands at position
// 8 and can be offered, while with only car 4 owned it stands at 9 and cannot.
INSTANTIATE_TEST_SUITE_P(Cars, SkinOffer,
                         ::testing::Values(
                             // Eleven not owned: the tenth of the list, car 10, is never offered.
                             OfferCase{{}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}},
                             // Ten not owned: position 9 is car 11.
                             OfferCase{{4}, {1, 2, 3, 5, 6, 7, 8, 9, 10}},
                             // Nine not owned: every one of them.
                             OfferCase{{2, 7}, {1, 3, 4, 5, 6, 8, 9, 10, 11}},
                             OfferCase{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11}}));

}  // namespace
