#include "game/core/PlayData.h"

#include <algorithm>
#include <climits>
#include <utility>

PlayData::PlayData() : cars(kCarCount, false), house(kThemeCount, false), days(kSignInDays, false) {
  cars[0] = true;
  house[0] = true;
  tasks.reserve(kTaskCount);
  tasks.emplace_back("完成关卡数量", 0, 5, 150, false);
  tasks.emplace_back("开出汽车数量", 0, 50, 50, false);
  tasks.emplace_back("平稳通过关卡数", 0, 10, 250, false);
}

void PlayData::Level(int value) {
  level = std::clamp(value, 1, kMaxLevel);
  Save();
}

void PlayData::Coin(int value) {
  coin = std::max(value, 0);
  Save();
}

void PlayData::NowCar(int value) {
  nowCar = value;
  Save();
}

void PlayData::NowHouse(int value) {
  nowTheme = value;
  Save();
}

void PlayData::Cars(std::vector<bool> value) {
  cars = std::move(value);
  Save();
}

void PlayData::House(std::vector<bool> value) {
  house = std::move(value);
  Save();
}

void PlayData::Days(std::vector<bool> value) {
  days = std::move(value);
  Save();
}

void PlayData::SkinProgress(float value) {
  skinProgress = value;
  Save();
}

void PlayData::DaysList(StringList value) {
  daysList = std::move(value);
  Save();
}

void PlayData::HouseExperience(int value) {
  houseExperience = std::max(value, 0);
  Save();
}

void PlayData::IsSound(bool value) {
  isSound = value;
  Save();
}

void PlayData::IsShock(bool value) {
  isShock = value;
  Save();
}

void PlayData::Key(int value) {
  key = std::clamp(value, 0, kMaxKeys);
  Save();
}

std::string PlayData::Problem() const {
  auto tooShort = [](const char* name, std::size_t size, int needed) {
    return std::string(name) + " has " + std::to_string(size) + " entries, the game needs " +
           std::to_string(needed);
  };
  if (cars.size() < kCarCount) return tooShort("cars", cars.size(), kCarCount);
  if (house.size() < kThemeCount) return tooShort("house", house.size(), kThemeCount);
  if (days.size() < kSignInDays) return tooShort("days", days.size(), kSignInDays);
  if (tasks.size() < kTaskCount) return tooShort("tasks", tasks.size(), kTaskCount);
  auto outside = [](const char* name, int value, int low, int high) {
    return std::string(name) + " is " + std::to_string(value) + ", outside " + std::to_string(low) +
           " to " + std::to_string(high);
  };
  if (level < 1 || level > kMaxLevel) return outside("level", level, 1, kMaxLevel);
  if (coin < 0) return outside("coin", coin, 0, INT_MAX);
  if (key < 0 || key > kMaxKeys) return outside("key", key, 0, kMaxKeys);
  if (houseExperience < 0) return outside("houseExperience", houseExperience, 0, INT_MAX);
  for (const Task& task : tasks) {
    if (task.progress < 0) return outside("a task's progress", task.progress, 0, INT_MAX);
  }
  if (nowCar < 0 || nowCar >= static_cast<int>(cars.size())) {
    return "nowCar is " + std::to_string(nowCar) + ", not one of the car skins";
  }
  if (nowTheme < 0 || nowTheme >= static_cast<int>(house.size())) {
    return "nowTheme is " + std::to_string(nowTheme) + ", not one of the themes";
  }
  return {};
}
