#include "Economy.h"

// How the houses are balanced over the 105 levels.
//
// Coins. A level pays 14 to 25; every third win or so fills the three keys of a treasure
// visit, whose three chests pay 50, 100 or 200 each (one of nine is a car on half the
// visits); the first daily task pays 150 after five levels, the other two 50 and 250; the
// sign-in pays up to 100 a day. By far the largest share comes from the chests: a player who
// takes only the free keys earns about 110 coins a level from them against 20 from the level
// itself.
//
// Everything costs 9240 coins. A cautious player, one who always draws the smallest level
// pay, gets the middle chest amount, opens the car chest whenever there is one, completes
// only the first daily task and plays all levels in one day, has earned about 9,500 coins by
// level 99: just enough, and money never stops him for long. What paces the game is the
// puzzle level each purchase asks for. The houses open one after another: the cottage from
// level 1 (its first stage costs less than the first level and the first sign-in pay), the
// farm from 13, the castle from 30 and the villa from 55; the last stage wants level 97 and
// the last annex stage level 99, so nobody finishes before level 99, and nobody can be near
// done at 30.
//
// Prices rise along each line and from house to house, faster than the pay of a level, so
// later stages take a few levels of saving. Experience is about a tenth of a price; side
// items cost nothing but a video and ask for a house level. levelNum spaces the house
// levels so that each purchase or two moves the bar, and its last threshold (1400) lies
// above all the experience there is (1327), so the house level never runs off the table.
// Profits grow with the stage and the house: a complete villa pays 120 coins every four
// hours, a reward for coming back rather than a way round the gates.
Economy GameEconomy() {
  Economy e;
  e.levelNum = {20, 60, 120, 200, 300, 420, 560, 720, 900, 1100, 1400};
  e.houses = {
      {// The cottage.
       {{1, 20, 5, 10}, {5, 80, 10, 15}, {10, 140, 15, 20}, {16, 200, 20, 30}, {23, 270, 30, 40}},
       {{7, 60, 8}, {14, 120, 12}, {21, 170, 18}},
       {{1, 8}, {2, 10}, {3, 12}, {4, 15}, {6, 20}}},
      {// The farm.
       {{13, 130, 15, 20},
        {22, 200, 20, 30},
        {32, 260, 25, 40},
        {42, 330, 35, 50},
        {52, 390, 40, 60}},
       {{18, 100, 10}, {30, 170, 18}, {45, 230, 24}},
       {{2, 12}, {3, 15}, {5, 18}, {6, 22}}},
      {// The castle.
       {{30, 200, 20, 30},
        {40, 270, 30, 40},
        {50, 350, 35, 55},
        {60, 430, 45, 70},
        {70, 510, 50, 85}},
       {{35, 160, 16}, {48, 230, 24}, {62, 290, 30}, {74, 360, 36}},
       {{4, 18}, {5, 22}, {7, 26}, {8, 30}}},
      {// The villa.
       {{55, 260, 25, 40},
        {65, 360, 35, 60},
        {75, 460, 45, 80},
        {86, 550, 55, 100},
        {97, 650, 65, 120}},
       {{60, 230, 22}, {72, 290, 30}, {84, 350, 36}, {99, 420, 42}},
       {{5, 22}, {6, 26}, {8, 30}, {9, 35}, {10, 40}}},
  };
  return e;
}

namespace {

using Json = nlohmann::ordered_json;

// The cool-down the entries carry; the game uses a fixed one of the same length.
constexpr float kCoolingMinutes = 240.0f;

Json Entry(int order, int condition, int level, int coin, int experience, int profit, float cooling,
           const std::string& sprite) {
  return {{"buildLevelNum", order}, {"condition", condition},   {"level", level},
          {"coin", coin},           {"experience", experience}, {"profit", profit},
          {"cooling", cooling},     {"sprite", sprite}};
}

Json HouseJson(int number, const HouseEconomy& house, const PicturePath& picture) {
  Json entries = Json::array();
  for (size_t k = 0; k < house.stages.size(); ++k) {
    const Stage& s = house.stages[k];
    entries.push_back(Entry(k + 1, s.condition, s.condition, s.coin, s.experience, s.profit,
                            kCoolingMinutes, picture(number, "Stage", k)));
  }
  for (size_t k = 0; k < house.annex.size(); ++k) {
    const AnnexStage& a = house.annex[k];
    entries.push_back(
        Entry(k + 1, a.condition, 0, a.coin, a.experience, 0, 0.0f, picture(number, "Annex", k)));
  }
  for (size_t k = 0; k < house.sideItems.size(); ++k) {
    const SideItem& o = house.sideItems[k];
    entries.push_back(
        Entry(k + 1, 0, o.houseLevel, 0, o.experience, 0, 0.0f, picture(number, "Side", k)));
  }
  // One entry per build row; only ints[2] - ints[1] is read, and it is the annex length + 2.
  const int annex = static_cast<int>(house.annex.size());
  Json ints = Json::array({0, 5});
  for (size_t k = 0; k < house.sideItems.size(); ++k) ints.push_back(7 + annex + k);
  return {{"bulidsList", entries}, {"ints", ints}};
}

}  // namespace

nlohmann::ordered_json ConfigJson(const Economy& economy, const PicturePath& picture) {
  Json houses = Json::array();
  for (size_t i = 0; i < economy.houses.size(); ++i)
    houses.push_back(HouseJson(static_cast<int>(i), economy.houses[i], picture));
  return {{"levelNum", economy.levelNum}, {"dataArray", houses}};
}
