#include "game/bot/MonkeySave.h"

#include <algorithm>

#include "game/core/HouseData.h"
#include "game/core/PlayData.h"
#include "game/core/SaveStore.h"
#include "game/meta/HouseStamp.h"

namespace {

// The shortest annex line of the four houses; a drawn annex stage stays on every house's line.
constexpr int kAnnexStagesEveryHouseHas = 3;
// Cars and themes that only a video gives.
constexpr int kVideoCars[] = {9, 11};

std::string DayKey(const engine::LocalDateTime& date) {
  return std::to_string(date.month) + "/" + std::to_string(date.day);
}

}  // namespace

int MonkeySave::Between(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random_);
}

bool MonkeySave::Chance(double p) {
  return std::bernoulli_distribution(p)(random_);
}

engine::LocalDateTime MonkeySave::DrawDate() {
  // Days 1 to 28 keep every month valid; the run may go on past midnight.
  return {2026, Between(1, 12), Between(1, 28), Between(0, 23), Between(0, 59), Between(0, 59)};
}

bool MonkeySave::Write(const std::filesystem::path& folder, engine::LocalDateTime& launch,
                       std::string& error) {
  launch = DrawDate();
  PlayData data;
  HouseData houses;
  Draw(data, houses, launch);
  std::string problem;
  SaveStore store(folder, [&problem](SaveStore::LogLevel level, const std::string& message) {
    if (level == SaveStore::LogLevel::Error) problem = message;
  });
  if (store.SaveData(data, houses)) return true;
  error = problem.empty() ? "the save files could not be written" : problem;
  return false;
}

void MonkeySave::Draw(PlayData& data, HouseData& houses, const engine::LocalDateTime& launch) {
  // Half of the states are early, where the lots are small enough for quick wins.
  data.Level(Chance(0.5) ? Between(1, 20) : Between(1, kHighestLevel));
  data.Coin(Chance(0.2) ? 0 : Between(0, Chance(0.5) ? 500 : 20000));
  // Two keys and a bar one step from full often: the next win opens the chests or offers a
  // theme.
  data.Key(Chance(0.5) ? 2 : Between(0, 1));
  data.SkinProgress(Chance(0.4) ? 0.75f : 0.25f * static_cast<float>(Between(0, 2)));
  data.IsSound(Chance(0.5));
  data.IsShock(Chance(0.5));
  data.HouseExperience(Between(0, 3000));
  DrawOwned(data);
  DrawTasks(data);
  DrawSignIn(data, launch);
  DrawHouses(houses, launch);
}

void MonkeySave::DrawOwned(PlayData& data) {
  const double carShare = Chance(0.15) ? 1.0 : Chance(0.5) ? 0.3 : 0.0;
  std::vector<bool> cars(PlayData::kCarCount, false);
  for (auto&& car : cars) car = Chance(carShare);
  cars[0] = true;
  for (int video : kVideoCars)
    if (!Chance(carShare)) cars[video] = false;
  const double themeShare = Chance(0.15) ? 1.0 : Chance(0.5) ? 0.3 : 0.0;
  std::vector<bool> themes(PlayData::kThemeCount, false);
  for (auto&& theme : themes) theme = Chance(themeShare);
  themes[0] = true;
  std::vector<int> ownedCars, ownedThemes;
  for (int i = 0; i < PlayData::kCarCount; ++i)
    if (cars[i]) ownedCars.push_back(i);
  for (int i = 0; i < PlayData::kThemeCount; ++i)
    if (themes[i]) ownedThemes.push_back(i);
  data.NowCar(ownedCars[Between(0, static_cast<int>(ownedCars.size()) - 1)]);
  data.NowHouse(ownedThemes[Between(0, static_cast<int>(ownedThemes.size()) - 1)]);
  data.Cars(cars);
  data.House(themes);
}

void MonkeySave::DrawTasks(PlayData& data) {
  for (Task& task : data.tasks) {
    // One win short of done, often: the next win pays the task.
    task.progress = Chance(0.4) ? std::max(0, task.target - 1) : Between(0, task.target + 1);
    // A collected task was set to its target when it paid.
    task.isGet = task.progress >= task.target && Chance(0.7);
    if (task.isGet) task.progress = task.target;
  }
}

void MonkeySave::DrawSignIn(PlayData& data, const engine::LocalDateTime& launch) {
  // Earlier days of the cycle, oldest first; the launch day may or may not be among them.
  const int days = Between(0, 8);
  const bool launchedToday = days > 0 && Chance(0.4);
  StringList list;
  engine::LocalDateTime day = launch;
  std::vector<std::string> keys;
  for (int k = 0; k < days; ++k) {
    if (k > 0 || !launchedToday) {
      day.day -= 1;
      if (day.day < 1) {
        day.month = day.month == 1 ? 12 : day.month - 1;
        day.day = 28;
      }
    }
    keys.push_back(DayKey(day));
  }
  std::reverse(keys.begin(), keys.end());
  for (const std::string& key : keys) list.Add(key);
  std::vector<bool> claimed(PlayData::kSignInDays, false);
  // The seventh day is never marked: claiming it restarts the cycle.
  for (int i = 0; i < std::min(days, PlayData::kSignInDays - 1); ++i) claimed[i] = Chance(0.5);
  data.DaysList(std::move(list));
  data.Days(claimed);
}

void MonkeySave::DrawHouses(HouseData& houses, const engine::LocalDateTime& launch) {
  for (HData& house : houses.hDatas) {
    house.houseLevelNum = Chance(0.4) ? -1 : Between(0, 4);
    house.houseTwoNum = house.houseLevelNum == 4 ? Between(-1, kAnnexStagesEveryHouseHas - 1) : -1;
    for (auto&& item : house.otherNum) item = house.houseLevelNum >= 0 && Chance(0.3);
    if (house.houseLevelNum < 0) continue;
    engine::LocalDateTime built = launch;
    built.hour = Between(0, launch.hour);
    built.minute = Between(0, 59);
    house.lastTime = HouseStamp::At(built).Text();
  }
}
