#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/core/HouseData.h"
#include "game/core/PlayData.h"
#include "game/core/SaveCodec.h"
#include "storage/FolderLock.h"
#include "storage/SaveFolder.h"

// Loads and saves the two save files of the data folder. Loading never fails: a missing file
// starts fresh, and a damaged one (not a save file, or values the game cannot use) is kept
// aside as "<name>.bad-<UTC stamp>" with a log line that says which file, why and where it
// went, and fresh progress takes its place. A file that cannot be read for any other reason
// (permission, I/O error), a folder another process holds, or a fresh replacement that cannot
// be written leaves every file exactly as it is: the run goes on without saving, and
// SavingBlocked() says why. Saving replaces both files as one, crash-safely (see SaveFolder).
class SaveStore {
 public:
  enum class LogLevel { Info, Warning, Error };
  using LogSink = std::function<void(LogLevel, const std::string&)>;
  using Clock = std::function<std::chrono::system_clock::time_point()>;
  // What makes loaded house data unusable with the game's configuration, or empty.
  using HouseCheck = std::function<std::string(const HouseData&)>;

  static constexpr const char* kPlayDataFile = "Car.bin";
  static constexpr const char* kHouseDataFile = "House.bin";

  // A store without a folder keeps progress in memory only, and says so when used.
  SaveStore();
  // Without a sink, messages go to standard error; `written` hears of every change to the files.
  explicit SaveStore(std::filesystem::path folder, LogSink log = {}, SaveFormat format = {},
                     WriteListener written = {});

  const std::filesystem::path& Folder() const { return folder_.Path(); }
  // Stamps the names of files kept aside (tests fix it).
  void SetClock(Clock clock) { clock_ = std::move(clock); }
  void SetHouseCheck(HouseCheck check) { houseCheck_ = std::move(check); }

  void LoadData(PlayData& data, HouseData& houseData);
  // Writes both files; false (and a logged error) when they were not replaced.
  bool SaveData(const PlayData& data, const HouseData& houseData);
  // Why this run does not save, or empty.
  const std::string& SavingBlocked() const { return blocked_; }
  // The reason the last save failed, or empty after one that worked.
  const std::string& LastSaveProblem() const { return lastSaveProblem_; }

 private:
  struct Loaded;

  bool TakeFolder();
  void LoadWithoutWriting(PlayData& data, HouseData& houseData);
  void LoadFresh(PlayData& data, HouseData& houseData, const SaveFolder::ReadOutcome& house);
  template <typename T, typename Decode>
  std::string DecodeInto(const SaveFolder::ReadOutcome& read, T& value, Decode decode) const;
  std::string DecodeHouse(const SaveFolder::ReadOutcome& read, HouseData& houseData) const;
  // Keeps the named files aside and writes fresh ones in their place; on failure nothing
  // changes and saving is blocked.
  void ReplaceDamaged(const std::vector<std::pair<const char*, std::string>>& damaged,
                      const PlayData& data, const HouseData& houseData);
  void Block(const std::string& why);
  void Log(LogLevel level, const std::string& message) const;

  SaveFolder folder_;
  LogSink log_;
  SaveCodec codec_;
  Clock clock_ = [] { return std::chrono::system_clock::now(); };
  HouseCheck houseCheck_;
  std::shared_ptr<FolderLock> lock_;
  std::string blocked_;
  std::string lastSaveProblem_;
};
