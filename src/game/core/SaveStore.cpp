#include "game/core/SaveStore.h"

#include <iostream>
#include <system_error>
#include <utility>

SaveStore::SaveStore() : folder_({}) {}

SaveStore::SaveStore(std::filesystem::path folder, LogSink log, SaveFormat format)
    : folder_(std::move(folder)), log_(std::move(log)), codec_(format) {}

void SaveStore::Log(LogLevel level, const std::string& message) const {
  if (log_) {
    log_(level, message);
  } else {
    std::cerr << "save: " << message << '\n';
  }
}

void SaveStore::LoadData(PlayData& data, HouseData& houseData) {
  if (Folder().empty()) {
    Log(LogLevel::Error, "no data folder is set; progress will not be saved");
    data = PlayData();
    houseData = HouseData();
    return;
  }
  std::error_code error;
  std::filesystem::create_directories(Folder(), error);
  if (!folder_.Exists(kPlayDataFile)) return LoadFresh(data, houseData);
  bool playDataRead = LoadOne(kPlayDataFile, data, SaveCodec::DecodePlayData);
  bool houseDataRead = LoadOne(kHouseDataFile, houseData, SaveCodec::DecodeHouseData);
  // Put fresh files in the place of the ones that could not be read.
  if (!playDataRead || !houseDataRead) SaveData(data, houseData);
}

void SaveStore::LoadFresh(PlayData& data, HouseData& houseData) {
  // Without the player's progress the houses cannot be trusted either, so both start fresh; an
  // existing House.bin is kept aside rather than overwritten.
  if (folder_.Exists(kHouseDataFile)) {
    KeepAside(kHouseDataFile,
              std::string(kPlayDataFile) + " is missing, so the houses start fresh too");
  }
  data = PlayData();
  houseData = HouseData();
  if (SaveData(data, houseData)) {
    Log(LogLevel::Info, "started fresh progress in " + Folder().string());
  }
}

template <typename T, typename Decode>
bool SaveStore::LoadOne(const char* name, T& value, Decode decode) {
  if (!folder_.Exists(name)) {
    Log(LogLevel::Warning,
        std::string(name) + " is missing from " + Folder().string() + "; it starts fresh");
    value = T();
    return false;
  }
  auto bytes = folder_.Read(name);
  auto decoded = bytes ? decode(*bytes.value) : ReadResult<T>::Fail(bytes.error);
  if (decoded) {
    value = std::move(*decoded.value);
    return true;
  }
  KeepAside(name, "it cannot be read: " + decoded.error);
  value = T();
  return false;
}

void SaveStore::KeepAside(const char* name, const std::string& why) {
  auto kept = folder_.KeepAside(name, clock_());
  if (kept) {
    Log(LogLevel::Warning, folder_.PathOf(name).string() + ": " + why + "; kept it as " +
                               kept.value->string() + " and started fresh");
  } else {
    Log(LogLevel::Error, folder_.PathOf(name).string() + ": " + why +
                             "; could not keep it aside (" + kept.error + ")");
  }
}

bool SaveStore::SaveData(const PlayData& data, const HouseData& houseData) {
  if (Folder().empty()) return false;
  std::string problem = folder_.Replace(
      {{kPlayDataFile, codec_.Encode(data)}, {kHouseDataFile, codec_.Encode(houseData)}});
  if (problem.empty()) return true;
  Log(LogLevel::Error, "could not save progress: " + problem);
  return false;
}
