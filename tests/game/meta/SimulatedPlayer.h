#pragma once

#include <string>
#include <vector>

#include "game/meta/HouseManager.h"

// What a won level and a day bring, as the result screens and the sign-in pay them.
struct DailyRewards {
  std::vector<int> signCoin;  // cycle day i + 1 at index i; the seventh day gives a car
  struct TaskReward {
    int target;
    int coin;
  };
  std::vector<TaskReward> tasks;  // levels won, cars driven out, levels won without a bump
};

// How one kind of player earns coins. Videos are never watched: they multiply the coins, so
// a player who watches them only finishes sooner.
struct PlayStyle {
  int levelCoins;       // paid by each won level (14 to 25)
  int chestCoins;       // paid by each coin chest opened (50, 100 or 200)
  bool opensCarChests;  // on the visits that hide a car, one of the three chests is the car
  int levelsPerDay;
  int carsPerLevel;
  bool wonWithoutBumps;
  bool claimsEveryTask;   // false: only the first task, levels won
  int collectionsPerDay;  // the houses' income collected this often a day
};

// A player who wins every level in turn, opens the treasure chests with the keys the wins
// bring, takes the daily rewards and, after every win, builds whatever the configuration
// allows: the next house stage and annex stage of each house when the puzzle level and the
// coins are enough, and every side item the house level unlocks.
class SimulatedPlayer {
 public:
  SimulatedPlayer(const HouseManager& config, PlayStyle style, DailyRewards rewards);

  // Wins levels until the player is on `level`.
  void PlayUntil(int level);

  bool BuiltEverything() const;
  // The level the player was on when the last entry was built; 0 while something is left.
  int FinishedOnLevel() const { return finishedOn_; }
  // The level the player was on at the first purchase; 0 before it.
  int FirstBuildOnLevel() const { return firstBuildOn_; }
  int Level() const { return level_; }
  int Coins() const { return coins_; }
  // Entries not built yet, as "house 2 stage 3"; empty when everything is built.
  std::vector<std::string> Unbuilt() const;

 private:
  struct Progress {
    int stage = -1;
    int annex = -1;
    std::vector<bool> sideItems;
  };

  void StartDay();
  void WinLevel();
  void OpenTreasure();
  void PayWinScreen();
  void CollectIncome();
  void BuildWhatItCan();
  bool BuildNext(int house);
  void Gain(int experience);

  const HouseManager& config_;
  PlayStyle style_;
  DailyRewards rewards_;
  std::vector<Progress> houses_;
  int level_ = 1;
  int coins_ = 0;
  int keys_ = 0;
  int experience_ = 0;
  int houseLevel_ = 0;
  int levelsToday_ = 0;
  int signInDay_ = 0;
  int treasureVisits_ = 0;
  std::vector<int> taskProgress_;
  std::vector<bool> taskPaid_;
  int finishedOn_ = 0;
  int firstBuildOn_ = 0;
};
