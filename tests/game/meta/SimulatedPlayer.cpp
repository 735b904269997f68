#include "SimulatedPlayer.h"

namespace {

constexpr int kChestsPerVisit = 3;  // the keys of one treasure visit
constexpr int kKeysForTreasure = 3;
constexpr int kSkinLevelEvery = 5;  // these wins show the skin screen instead of the treasure
constexpr int kSignInCycle = 7;

}  // namespace

SimulatedPlayer::SimulatedPlayer(const HouseManager& config, PlayStyle style, DailyRewards rewards)
    : config_(config), style_(style), rewards_(std::move(rewards)) {
  for (const House& house : config_.dataArray)
    houses_.push_back({-1, -1, std::vector<bool>(house.OtherCount(), false)});
  StartDay();
  BuildWhatItCan();
}

void SimulatedPlayer::PlayUntil(int level) {
  while (level_ < level) {
    if (levelsToday_ >= style_.levelsPerDay) StartDay();
    WinLevel();
    BuildWhatItCan();
  }
}

void SimulatedPlayer::StartDay() {
  levelsToday_ = 0;
  // Days one to six pay coins; the seventh gives a car and starts the calendar again.
  if (signInDay_ < static_cast<int>(rewards_.signCoin.size()) && signInDay_ < kSignInCycle - 1)
    coins_ += rewards_.signCoin[signInDay_];
  signInDay_ = (signInDay_ + 1) % kSignInCycle;
  taskProgress_.assign(rewards_.tasks.size(), 0);
  taskPaid_.assign(rewards_.tasks.size(), false);
  CollectIncome();
}

void SimulatedPlayer::WinLevel() {
  ++levelsToday_;
  ++keys_;
  ++level_;
  if (level_ % kSkinLevelEvery != 0 && keys_ >= kKeysForTreasure) OpenTreasure();
  PayWinScreen();
}

void SimulatedPlayer::OpenTreasure() {
  // Every second visit hides a car among the nine chests.
  const bool carVisit = ++treasureVisits_ % 2 == 0;
  for (int chest = 0; chest < kChestsPerVisit; ++chest) {
    const bool isCar = carVisit && style_.opensCarChests && chest == 0;
    if (!isCar) coins_ += style_.chestCoins;
    if (keys_ > 0) --keys_;
  }
}

void SimulatedPlayer::PayWinScreen() {
  coins_ += style_.levelCoins;
  const int gains[] = {1, style_.carsPerLevel, style_.wonWithoutBumps ? 1 : 0};
  for (size_t k = 0; k < rewards_.tasks.size() && k < 3; ++k) {
    taskProgress_[k] += gains[k];
    const bool claimed = style_.claimsEveryTask || k == 0;
    if (claimed && !taskPaid_[k] && taskProgress_[k] >= rewards_.tasks[k].target) {
      coins_ += rewards_.tasks[k].coin;
      taskPaid_[k] = true;
    }
  }
}

void SimulatedPlayer::CollectIncome() {
  for (int round = 0; round < style_.collectionsPerDay; ++round)
    for (size_t i = 0; i < houses_.size(); ++i)
      if (houses_[i].stage >= 0) coins_ += config_.dataArray[i].GetHouse()[houses_[i].stage].profit;
}

void SimulatedPlayer::BuildWhatItCan() {
  bool built = true;
  while (built) {
    built = false;
    for (size_t i = 0; i < houses_.size(); ++i) built = BuildNext(static_cast<int>(i)) || built;
  }
  if (finishedOn_ == 0 && BuiltEverything()) finishedOn_ = level_;
}

bool SimulatedPlayer::BuildNext(int house) {
  const House& offer = config_.dataArray[house];
  Progress& done = houses_[house];
  bool built = false;
  auto buy = [&](const Bulid& entry) {
    if (level_ < entry.condition || coins_ < entry.coin) return false;
    coins_ -= entry.coin;
    Gain(entry.experience);
    if (firstBuildOn_ == 0) firstBuildOn_ = level_;
    return built = true;
  };
  if (done.stage + 1 < House::kStageCount && buy(offer.GetHouse()[done.stage + 1])) ++done.stage;
  const std::vector<Bulid> annex = offer.GetTwo();
  if (done.annex + 1 < static_cast<int>(annex.size()) && buy(annex[done.annex + 1])) ++done.annex;
  for (size_t k = 0; k < done.sideItems.size(); ++k) {
    const Bulid item = offer.GetOther(static_cast<int>(k) + 2);
    if (done.sideItems[k] || houseLevel_ < item.level) continue;
    done.sideItems[k] = true;  // a video, no coins
    Gain(item.experience);
    built = true;
  }
  return built;
}

void SimulatedPlayer::Gain(int experience) {
  experience_ += experience;
  houseLevel_ = config_.HouseLevel(experience_, houseLevel_);
}

bool SimulatedPlayer::BuiltEverything() const {
  return Unbuilt().empty();
}

std::vector<std::string> SimulatedPlayer::Unbuilt() const {
  std::vector<std::string> left;
  for (size_t i = 0; i < houses_.size(); ++i) {
    const std::string house = "house " + std::to_string(i);
    const Progress& done = houses_[i];
    for (int s = done.stage + 1; s < House::kStageCount; ++s)
      left.push_back(house + " stage " + std::to_string(s));
    for (int a = done.annex + 1; a < config_.dataArray[i].TwoCount(); ++a)
      left.push_back(house + " annex " + std::to_string(a));
    for (size_t k = 0; k < done.sideItems.size(); ++k)
      if (!done.sideItems[k]) left.push_back(house + " side item " + std::to_string(k));
  }
  return left;
}
