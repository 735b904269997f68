#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The prices, gains and gates of house building, as the configuration asset carries them.
struct Stage {
  int condition;  // lowest puzzle level that may buy it; also the level shown on the row
  int coin;
  int experience;
  int profit;  // per collection while it is the house's current stage
};
struct AnnexStage {
  int condition;
  int coin;
  int experience;
};
struct SideItem {
  int houseLevel;  // unlocked by a video from this house level on
  int experience;
};
struct HouseEconomy {
  std::vector<Stage> stages;
  std::vector<AnnexStage> annex;
  std::vector<SideItem> sideItems;
};
struct Economy {
  std::vector<int> levelNum;
  std::vector<HouseEconomy> houses;
};

// The game's economy, by house number.
Economy GameEconomy();

// Which picture an entry shows: house number, kind ("Stage", "Annex", "Side") and index.
using PicturePath = std::function<std::string(int house, const std::string& kind, int index)>;

// The configuration in the form the game reads ("Config/House").
nlohmann::ordered_json ConfigJson(const Economy& economy, const PicturePath& picture);
