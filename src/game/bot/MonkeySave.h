#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "engine/base/Clock.h"

class HouseData;
class PlayData;

// A saved state a player could have reached, drawn at random: any level from 1 to 600, coins,
// owned cars and themes (the selected ones among them), 0 to 2 keys, tasks part done or
// collected, a sign-in cycle with some days claimed, houses at any stage, and the date the game
// is started on. The monkey starts each run from one.
class MonkeySave {
 public:
  static constexpr int kHighestLevel = 600;

  explicit MonkeySave(std::mt19937_64& random) : random_(random) {}

  // Draws a state and the launch date, and writes both save files into `folder`. False, with
  // the reason, when the files could not be written.
  bool Write(const std::filesystem::path& folder, engine::LocalDateTime& launch,
             std::string& error);

  void Draw(PlayData& data, HouseData& houses, const engine::LocalDateTime& launch);
  engine::LocalDateTime DrawDate();

 private:
  int Between(int low, int high);  // both ends included
  bool Chance(double p);
  void DrawOwned(PlayData& data);
  void DrawTasks(PlayData& data);
  void DrawSignIn(PlayData& data, const engine::LocalDateTime& launch);
  void DrawHouses(HouseData& houses, const engine::LocalDateTime& launch);

  std::mt19937_64& random_;
};
