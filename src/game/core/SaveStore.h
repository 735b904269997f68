#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "game/core/HouseData.h"
#include "game/core/PlayData.h"
#include "game/core/SaveCodec.h"
#include "game/core/SaveFolder.h"

// Loads and saves the two save files of the data folder. Loading never fails: a missing file
// starts fresh, and a file that cannot be read is kept aside as "<name>.bad-<UTC stamp>" with a
// log line that says which file, why and where it went, and fresh progress takes its place.
// Saving replaces both files crash-safely (see SaveFolder).
class SaveStore {
 public:
  enum class LogLevel { Info, Warning, Error };
  using LogSink = std::function<void(LogLevel, const std::string&)>;
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  static constexpr const char* kPlayDataFile = "Car.bin";
  static constexpr const char* kHouseDataFile = "House.bin";

  // A store without a folder keeps progress in memory only, and says so when used.
  SaveStore();
  // Without a sink, messages go to standard error.
  explicit SaveStore(std::filesystem::path folder, LogSink log = {}, SaveFormat format = {});

  const std::filesystem::path& Folder() const { return folder_.Path(); }
  // Stamps the names of files kept aside (tests fix it).
  void SetClock(Clock clock) { clock_ = std::move(clock); }

  void LoadData(PlayData& data, HouseData& houseData);
  // Writes both files; false (and a logged error) when they could not be replaced.
  bool SaveData(const PlayData& data, const HouseData& houseData);

 private:
  void LoadFresh(PlayData& data, HouseData& houseData);
  template <typename T, typename Decode>
  bool LoadOne(const char* name, T& value, Decode decode);
  void KeepAside(const char* name, const std::string& why);
  void Log(LogLevel level, const std::string& message) const;

  SaveFolder folder_;
  LogSink log_;
  SaveCodec codec_;
  Clock clock_ = [] { return std::chrono::system_clock::now(); };
};
