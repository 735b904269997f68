#include "game/core/SaveJson.h"

#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "compat/Std.h"
#include "game/core/NrbfReader.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// The shortest decimal that reads back as the same float, so 0.3f shows as 0.3.
double ShortestDouble(float value) {
  char text[32];
  auto end = compat::ShortestChars(text, text + sizeof text - 1, value).ptr;
  *end = '\0';
  return std::strtod(text, nullptr);
}

ordered_json Flags(const std::vector<bool>& flags) {
  ordered_json array = ordered_json::array();
  for (bool flag : flags) array.push_back(flag);
  return array;
}

// Reads the fields of one JSON object; the first problem is kept with the field's path.
class JsonFields {
 public:
  JsonFields(const json& object, std::string path, std::string& error, std::set<std::string> known)
      : object_(object), path_(std::move(path)), error_(error) {
    if (!object.is_object()) {
      Fail(path_.empty() ? "the document" : path_, "is not an object");
      return;
    }
    for (const auto& [key, value] : object.items()) {
      if (!known.count(key)) Fail(PathOf(key), "is not a field of this object");
    }
  }

  bool Has(const char* key) const { return object_.is_object() && object_.contains(key); }
  std::string PathOf(const std::string& key) const {
    return path_.empty() ? key : path_ + "." + key;
  }
  void Fail(const std::string& path, const std::string& problem) {
    if (error_.empty()) error_ = path + " " + problem;
  }

  void Int(const char* key, int& out) {
    if (Has(key)) out = IntValue(object_[key], PathOf(key));
  }
  void Bool(const char* key, bool& out) {
    if (Has(key)) out = BoolValue(object_[key], PathOf(key));
  }
  void Float(const char* key, float& out) {
    if (!Has(key)) return;
    const json& value = object_[key];
    if (value.is_number()) {
      out = value.get<float>();
    } else {
      Fail(PathOf(key), "is not a number");
    }
  }
  void Flags(const char* key, std::vector<bool>& out) {
    if (!Has(key)) return;
    const json& array = Array(key);
    out.clear();
    for (std::size_t i = 0; i < array.size(); ++i) {
      out.push_back(BoolValue(array[i], PathOf(key) + "[" + std::to_string(i) + "]"));
    }
  }
  void String(const char* key, std::string& out) {
    if (Has(key)) out = StringValue(object_[key], PathOf(key));
  }
  // A string as the game reads it back: no longer than its reader takes.
  std::string StringValue(const json& value, const std::string& path) {
    if (!value.is_string()) {
      Fail(path, "is not a string");
      return {};
    }
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() > static_cast<std::size_t>(NrbfReader::kMaxStringBytes)) {
      Fail(path, "is " + std::to_string(text.size()) + " bytes long; the game reads no string " +
                     "longer than " + std::to_string(NrbfReader::kMaxStringBytes));
      return {};
    }
    return text;
  }
  void NullableString(const char* key, std::optional<std::string>& out) {
    if (Has(key) && object_[key].is_null()) {
      out.reset();
    } else if (Has(key)) {
      out.emplace();
      String(key, *out);
    }
  }
  const json& Array(const char* key) {
    static const json empty = json::array();
    if (!Has(key)) return empty;
    const json& array = object_[key];
    if (!array.is_array()) {
      Fail(PathOf(key), "is not an array");
      return empty;
    }
    if (array.size() > static_cast<std::size_t>(NrbfReader::kMaxElements)) {
      Fail(PathOf(key), "has " + std::to_string(array.size()) + " entries; the game reads " +
                            "no save with more than " + std::to_string(NrbfReader::kMaxElements) +
                            " values in all");
      return empty;
    }
    return array;
  }
  void Require(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      if (!Has(key)) Fail(PathOf(key), "is missing");
    }
  }

 private:
  int IntValue(const json& value, const std::string& path) {
    if (!value.is_number_integer()) {
      Fail(path, "is not an integer");
      return 0;
    }
    bool tooLarge = value.is_number_unsigned()
                        ? value.get<unsigned long long>() > std::numeric_limits<int>::max()
                        : value.get<long long>() > std::numeric_limits<int>::max();
    if (tooLarge || value.get<long long>() < std::numeric_limits<int>::min()) {
      Fail(path, "does not fit in a 32-bit integer");
      return 0;
    }
    return static_cast<int>(value.get<long long>());
  }
  bool BoolValue(const json& value, const std::string& path) {
    if (value.is_boolean()) return value.get<bool>();
    Fail(path, "is not true or false");
    return false;
  }

  const json& object_;
  std::string path_;
  std::string& error_;
};

Task TaskFromJson(const json& object, const std::string& path, std::string& error) {
  JsonFields fields(object, path, error, {"name", "progress", "target", "coin", "isGet"});
  fields.Require({"name", "progress", "target", "coin", "isGet"});
  Task task("", 0, 0, 0, false);
  fields.String("name", task.name);
  fields.Int("progress", task.progress);
  fields.Int("target", task.target);
  fields.Int("coin", task.coin);
  fields.Bool("isGet", task.isGet);
  return task;
}

HData HouseFromJson(const json& object, const std::string& path, std::string& error) {
  JsonFields fields(object, path, error, {"houseLevelNum", "houseTwoNum", "otherNum", "lastTime"});
  fields.Require({"houseLevelNum", "houseTwoNum", "otherNum", "lastTime"});
  HData house(-1, -1, 0);
  fields.Int("houseLevelNum", house.houseLevelNum);
  fields.Int("houseTwoNum", house.houseTwoNum);
  fields.Flags("otherNum", house.otherNum);
  fields.NullableString("lastTime", house.lastTime);
  return house;
}

}  // namespace

ordered_json SaveJson::ToJson(const PlayData& data) {
  ordered_json daysList = ordered_json::array();
  for (const std::string& day : data.daysList) daysList.push_back(day);
  ordered_json tasks = ordered_json::array();
  for (const Task& task : data.tasks) {
    tasks.push_back({{"name", task.name},
                     {"progress", task.progress},
                     {"target", task.target},
                     {"coin", task.coin},
                     {"isGet", task.isGet}});
  }
  return {{"level", data.level},
          {"coin", data.coin},
          {"nowCar", data.nowCar},
          {"nowTheme", data.nowTheme},
          {"cars", Flags(data.cars)},
          {"house", Flags(data.house)},
          {"days", Flags(data.days)},
          {"skinProgress", ShortestDouble(data.skinProgress)},
          {"daysList", daysList},
          {"tasks", tasks},
          {"houseExperience", data.houseExperience},
          {"isSound", data.isSound},
          {"isShock", data.isShock},
          {"key", data.key}};
}

ordered_json SaveJson::ToJson(const HouseData& houseData) {
  ordered_json houses = ordered_json::array();
  for (const HData& house : houseData.hDatas) {
    houses.push_back(
        {{"houseLevelNum", house.houseLevelNum},
         {"houseTwoNum", house.houseTwoNum},
         {"otherNum", Flags(house.otherNum)},
         {"lastTime", house.lastTime ? ordered_json(*house.lastTime) : ordered_json()}});
  }
  return {{"hDatas", houses}};
}

ReadResult<PlayData> SaveJson::PlayDataFromJson(const json& document) {
  std::string error;
  JsonFields fields(document, "", error,
                    {"level", "coin", "nowCar", "nowTheme", "cars", "house", "days", "skinProgress",
                     "daysList", "tasks", "houseExperience", "isSound", "isShock", "key"});
  PlayData data;
  fields.Int("level", data.level);
  fields.Int("coin", data.coin);
  fields.Int("nowCar", data.nowCar);
  fields.Int("nowTheme", data.nowTheme);
  fields.Flags("cars", data.cars);
  fields.Flags("house", data.house);
  fields.Flags("days", data.days);
  fields.Float("skinProgress", data.skinProgress);
  if (fields.Has("daysList")) {
    const auto& days = fields.Array("daysList");
    data.daysList = StringList();
    for (std::size_t i = 0; i < days.size() && error.empty(); ++i) {
      data.daysList.Add(fields.StringValue(days[i], "daysList[" + std::to_string(i) + "]"));
    }
  }
  if (fields.Has("tasks")) {
    const auto& tasks = fields.Array("tasks");
    data.tasks.clear();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
      data.tasks.push_back(TaskFromJson(tasks[i], "tasks[" + std::to_string(i) + "]", error));
    }
  }
  fields.Int("houseExperience", data.houseExperience);
  fields.Bool("isSound", data.isSound);
  fields.Bool("isShock", data.isShock);
  fields.Int("key", data.key);
  if (error.empty()) error = data.Problem();
  if (!error.empty()) return ReadResult<PlayData>::Fail(error);
  return ReadResult<PlayData>::Ok(std::move(data));
}

ReadResult<HouseData> SaveJson::HouseDataFromJson(const json& document) {
  std::string error;
  JsonFields fields(document, "", error, {"hDatas"});
  HouseData houseData;
  if (fields.Has("hDatas")) {
    const auto& houses = fields.Array("hDatas");
    houseData.hDatas.clear();
    for (std::size_t i = 0; i < houses.size(); ++i) {
      houseData.hDatas.push_back(
          HouseFromJson(houses[i], "hDatas[" + std::to_string(i) + "]", error));
    }
  }
  if (error.empty()) error = houseData.Problem();
  if (!error.empty()) return ReadResult<HouseData>::Fail(error);
  return ReadResult<HouseData>::Ok(std::move(houseData));
}
