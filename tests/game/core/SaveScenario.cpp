/*
 * Builds named pairs of play and house data in memory and prints them as text that can be compared
 * line by line. Build starts from default objects and applies the steps of the chosen name, so
 * equal names give equal data on each call. The steps go through the same setters and list
 * operations as other code, because the list's capacity and version depend on how it was filled
 * and not just on its entries. Dump prints those two numbers and the exact bits of the float, so
 * differences that the plain values would hide still show.
 */
#include "SaveScenario.h"

#include <cstdio>
#include <limits>
#include <stdexcept>

#include "compat/Std.h"

namespace {

// Months have 28 days here: entry 0 is "1/1", entry 27 is "1/28", entry 28 is "2/1", and the last
// of 300 is "11/20". Adding one entry at a time matters, since each Add can change the list's
// version and capacity.
void AddDays(PlayData& data, int count) {
  for (int i = 0; i < count; ++i) {
    data.DaysList().Add(std::to_string(1 + i / 28) + "/" + std::to_string(1 + i % 28));
  }
}

std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// Expects fresh objects and changes only some fields. House 2 is left alone on purpose of
// comparison: tests rely on its lastTime staying null.
void Edit(PlayData& data, HouseData& houses) {
  data.Level(37);
  data.Coin(12345);
  data.NowCar(3);
  data.NowHouse(2);
  data.Cars()[3] = true;
  data.Cars()[5] = true;
  data.House()[2] = true;
  data.Days()[0] = true;
  data.Days()[1] = true;
  data.SkinProgress(0.35f);
  AddDays(data, 5);
  data.tasks[0].progress = 4;
  data.tasks[1].progress = 50;
  data.tasks[1].isGet = true;
  // One copy is 21 bytes in UTF-8, so twelve make 252. That is past 127, the most a one-byte
  // length prefix can hold in the .NET binary format, and the text mixes characters of one, three
  // and four bytes.
  data.tasks[2].name = Repeat("平稳 pass ✓ 🚗 ", 12);
  data.HouseExperience(std::numeric_limits<int>::max());
  data.IsSound(false);
  data.IsShock(true);
  // The ends of the ranges the game accepts.
  data.Key(PlayData::kMaxKeys);
  HData& first = houses.hDatas[0];
  first.houseLevelNum = 2;
  first.houseTwoNum = 1;
  first.otherNum[0] = true;
  first.otherNum[3] = true;
  first.lastTime = "7/9/5";
  houses.hDatas[1].houseLevelNum = 0;
  houses.hDatas[1].lastTime = "7/9/5";
  // The last house takes the highest stage index and an empty time, which must stay distinct from
  // the null of an untouched house. The assign call sets every flag but keeps their number.
  HData& last = houses.hDatas[3];
  last.houseLevelNum = HouseData::kStageCount - 1;
  last.houseTwoNum = 3;
  last.otherNum.assign(last.otherNum.size(), true);
  last.lastTime = "";
}

std::string Flags(const std::vector<bool>& flags) {
  std::string text;
  for (std::size_t i = 0; i < flags.size(); ++i)
    text += (i ? "," : "") + std::string(flags[i] ? "1" : "0");
  return text;
}

// An unset string prints as null without quotes and an empty one as "", so the two can't be
// confused. Quotes inside the text are not escaped.
std::string Quoted(const std::optional<std::string>& text) {
  return text ? "\"" + *text + "\"" : "null";
}

// Prints the bit pattern, so two floats that round to the same decimal still differ. For example,
// 0.35f gives 3eb33333.
std::string Bits(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08x", std::bit_cast<std::uint32_t>(value));
  return text;
}

}  // namespace

const std::vector<std::string>& SaveScenario::Names() {
  static const std::vector<std::string> names{"fresh",   "edited", "three-days",
                                              "cleared", "long",   "cleared-long"};
  return names;
}

// An unknown name throws, because a misspelt one would otherwise pass as the fresh scenario. The
// cleared scenarios end with no entries, like a fresh list, but get there through 5 or 300 adds
// and a Clear.
SaveScenario SaveScenario::Build(const std::string& name) {
  SaveScenario scenario;
  PlayData& data = scenario.data;
  if (name == "edited") {
    Edit(data, scenario.houseData);
  } else if (name == "three-days") {
    AddDays(data, 3);
  } else if (name == "cleared" || name == "cleared-long") {
    AddDays(data, name == "cleared" ? 5 : 300);
    data.DaysList().Clear();
  } else if (name == "long") {
    AddDays(data, 300);
  } else if (name != "fresh") {
    throw std::invalid_argument("unknown scenario " + name);
  }
  return scenario;
}

std::string SaveScenario::Dump(const PlayData& data) {
  std::string o = "PlayData\n";
  o += "level=" + std::to_string(data.Level()) + "\n";
  o += "coin=" + std::to_string(data.Coin()) + "\n";
  o += "nowCar=" + std::to_string(data.NowCar()) + "\n";
  o += "nowTheme=" + std::to_string(data.NowHouse()) + "\n";
  o += "cars=" + Flags(data.Cars()) + "\n";
  o += "house=" + Flags(data.House()) + "\n";
  o += "days=" + Flags(data.Days()) + "\n";
  o += "skinProgress=" + Bits(data.SkinProgress()) + "\n";
  const StringList& days = data.DaysList();
  // The order is count, capacity, version: five adds to a new list print as 5/8/5.
  o += "daysList=" + std::to_string(days.Count()) + "/" + std::to_string(days.Capacity()) + "/" +
       std::to_string(days.Version()) + "\n";
  for (int i = 0; i < days.Count(); ++i) {
    o += "daysList[" + std::to_string(i) + "]=" + Quoted(days[i]) + "\n";
  }
  for (std::size_t i = 0; i < data.tasks.size(); ++i) {
    const Task& t = data.tasks[i];
    o += "tasks[" + std::to_string(i) + "]=" + Quoted(t.name) + "|" + std::to_string(t.progress) +
         "|" + std::to_string(t.target) + "|" + std::to_string(t.coin) + "|" +
         (t.isGet ? "1" : "0") + "\n";
  }
  o += "houseExperience=" + std::to_string(data.HouseExperience()) + "\n";
  o += "isSound=" + std::string(data.IsSound() ? "1" : "0") + "\n";
  o += "isShock=" + std::string(data.IsShock() ? "1" : "0") + "\n";
  o += "key=" + std::to_string(data.Key()) + "\n";
  return o;
}

std::string SaveScenario::Dump(const HouseData& houseData) {
  std::string o = "HouseData\n";
  for (std::size_t i = 0; i < houseData.hDatas.size(); ++i) {
    const HData& h = houseData.hDatas[i];
    o += "hDatas[" + std::to_string(i) + "]=" + std::to_string(h.houseLevelNum) + "|" +
         std::to_string(h.houseTwoNum) + "|" + Flags(h.otherNum) + "|" + Quoted(h.lastTime) + "\n";
  }
  return o;
}
