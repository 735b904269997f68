#pragma once

#include <string>
#include <vector>

#include "game/core/SaveTrigger.h"
#include "game/core/StringList.h"
#include "game/core/Task.h"

class PlayDataGraph;

// The player's progress; the root of "Car.bin". Each property is a getter and a setter of the
// same name (`Level()`, `Level(5)`). Every setter stores the value and then asks its owner to
// save (see OnChange), so progress reaches the disk the moment it changes. Changing an
// element in place (`Cars()[3] = true`, `DaysList().Add(key)`, a task's field) saves nothing by
// itself; it is stored with the next save, whoever triggers it.
class PlayData {
 public:
  static constexpr int kCarCount = 12;
  static constexpr int kThemeCount = 9;
  static constexpr int kSignInDays = 7;
  static constexpr int kTaskCount = 3;
  // The ranges a save may hold. Levels go far beyond what anyone plays; coins, experience and
  // task counts use the whole non-negative range; keys are spent three at a time. The setters
  // keep values inside them, so whatever the game saves it reads back.
  static constexpr int kMaxLevel = 10'000'000;
  static constexpr int kMaxKeys = 1000;

  // Level 1, no coins, the first car skin and theme owned and selected, sound on, vibration off,
  // the three daily tasks at zero.
  PlayData();
  // Game code reaches the saved objects by reference; a copy would silently take changes away
  // from what is saved, so there are none.
  PlayData(const PlayData&) = delete;
  PlayData& operator=(const PlayData&) = delete;
  PlayData(PlayData&&) = default;
  PlayData& operator=(PlayData&&) = default;

  int Level() const { return level; }
  void Level(int value);
  int Coin() const { return coin; }
  void Coin(int value);
  int NowCar() const { return nowCar; }
  void NowCar(int value);
  // The selected theme (saved as `nowTheme`).
  int NowHouse() const { return nowTheme; }
  void NowHouse(int value);
  std::vector<bool>& Cars() { return cars; }
  const std::vector<bool>& Cars() const { return cars; }
  void Cars(std::vector<bool> value);
  std::vector<bool>& House() { return house; }
  const std::vector<bool>& House() const { return house; }
  void House(std::vector<bool> value);
  std::vector<bool>& Days() { return days; }
  const std::vector<bool>& Days() const { return days; }
  void Days(std::vector<bool> value);
  float SkinProgress() const { return skinProgress; }
  void SkinProgress(float value);
  StringList& DaysList() { return daysList; }
  const StringList& DaysList() const { return daysList; }
  void DaysList(StringList value);
  int HouseExperience() const { return houseExperience; }
  void HouseExperience(int value);
  bool IsSound() const { return isSound; }
  void IsSound(bool value);
  bool IsShock() const { return isShock; }
  void IsShock(bool value);
  int Key() const { return key; }
  void Key(int value);

  // Called after every setter; the game manager saves both files there. A value without one
  // (a tool's, a test's) just changes.
  void OnChange(std::function<void()> save) { saveTrigger.Set(std::move(save)); }

  // What makes these values unusable by the game (an array too short for the skins, themes or
  // days it indexes, a selection outside them, a number outside its range), or empty when they
  // are fine.
  std::string Problem() const;

  std::vector<Task> tasks;

  bool operator==(const PlayData&) const = default;

 private:
  // Reads and writes the fields directly: loading a save is not a change to save.
  friend class PlayDataGraph;
  friend class SaveJson;

  // Empty arrays, no tasks: for readers that fill in every field.
  struct Unfilled {};
  explicit PlayData(Unfilled) {}

  void Save() const { saveTrigger(); }

  int level = 1;
  int coin = 0;
  int nowCar = 0;
  int nowTheme = 0;
  std::vector<bool> cars;
  std::vector<bool> house;
  std::vector<bool> days;
  float skinProgress = 0;
  StringList daysList;
  int houseExperience = 0;
  bool isSound = true;
  bool isShock = false;
  int key = 0;
  SaveTrigger saveTrigger;
};
