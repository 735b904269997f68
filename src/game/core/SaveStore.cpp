#include "game/core/SaveStore.h"

#include <iostream>
#include <system_error>
#include <utility>

namespace {

using ReadStatus = SaveFolder::ReadStatus;

const std::vector<std::string>& SaveFileNames() {
  static const std::vector<std::string> names{SaveStore::kPlayDataFile, SaveStore::kHouseDataFile};
  return names;
}

}  // namespace

SaveStore::SaveStore() : folder_({}) {}

SaveStore::SaveStore(std::filesystem::path folder, LogSink log, SaveFormat format,
                     WriteListener written)
    : folder_(std::move(folder), std::move(written)), log_(std::move(log)), codec_(format) {}

void SaveStore::Log(LogLevel level, const std::string& message) const {
  if (log_) {
    log_(level, message);
  } else {
    std::cerr << "save: " << message << '\n';
  }
}

void SaveStore::Block(const std::string& why) {
  blocked_ = why;
  Log(LogLevel::Error,
      why + "; progress is not saved in this run and the files are left as they are");
}

bool SaveStore::TakeFolder() {
  std::error_code error;
  std::filesystem::create_directories(Folder(), error);
  FolderLock::Attempt attempt = FolderLock::Acquire(Folder());
  if (attempt.outcome != FolderLock::Outcome::Held) {
    Block(attempt.problem);
    return false;
  }
  lock_ = std::move(attempt.lock);
  std::vector<SaveFolder::Note> notes;
  std::string problem = folder_.Recover(SaveFileNames(), notes);
  for (const auto& note : notes) Log(note.warning ? LogLevel::Warning : LogLevel::Info, note.text);
  if (!problem.empty()) {
    Block(problem);
    return false;
  }
  return true;
}

void SaveStore::LoadData(PlayData& data, HouseData& houseData) {
  blocked_.clear();
  if (Folder().empty()) {
    blocked_ = "no data folder is set";
    Log(LogLevel::Error, "no data folder is set; progress will not be saved");
    data = PlayData();
    houseData = HouseData();
    return;
  }
  if (!TakeFolder()) return LoadWithoutWriting(data, houseData);
  SaveFolder::ReadOutcome car = folder_.Read(kPlayDataFile);
  SaveFolder::ReadOutcome house = folder_.Read(kHouseDataFile);
  for (const auto* read : {&car, &house}) {
    if (read->status == ReadStatus::Unavailable) {
      Block(read->error);
      DecodeInto(car, data, SaveCodec::DecodePlayData);
      DecodeHouse(house, houseData);
      return;
    }
  }
  if (car.status == ReadStatus::Missing) return LoadFresh(data, houseData, house);
  std::vector<std::pair<const char*, std::string>> damaged;
  std::string why = DecodeInto(car, data, SaveCodec::DecodePlayData);
  if (!why.empty()) damaged.emplace_back(kPlayDataFile, why);
  why = DecodeHouse(house, houseData);
  if (house.status == ReadStatus::Missing) {
    Log(LogLevel::Warning, std::string(kHouseDataFile) + " is missing from " + Folder().string() +
                               "; it starts fresh");
  } else if (!why.empty()) {
    damaged.emplace_back(kHouseDataFile, why);
  }
  if (!damaged.empty() || house.status == ReadStatus::Missing) {
    ReplaceDamaged(damaged, data, houseData);
  }
}

void SaveStore::LoadWithoutWriting(PlayData& data, HouseData& houseData) {
  // Reading is safe beside another writer: it only ever renames whole files into place.
  DecodeInto(folder_.Read(kPlayDataFile), data, SaveCodec::DecodePlayData);
  DecodeHouse(folder_.Read(kHouseDataFile), houseData);
}

void SaveStore::LoadFresh(PlayData& data, HouseData& houseData,
                          const SaveFolder::ReadOutcome& house) {
  // Without the player's progress the houses cannot be trusted either, so both start fresh; an
  // existing House.bin is kept aside rather than overwritten.
  data = PlayData();
  houseData = HouseData();
  std::vector<std::pair<const char*, std::string>> damaged;
  if (house.status != ReadStatus::Missing) {
    damaged.emplace_back(kHouseDataFile,
                         std::string(kPlayDataFile) + " is missing, so the houses start fresh too");
  }
  ReplaceDamaged(damaged, data, houseData);
  if (blocked_.empty()) Log(LogLevel::Info, "started fresh progress in " + Folder().string());
}

template <typename T, typename Decode>
std::string SaveStore::DecodeInto(const SaveFolder::ReadOutcome& read, T& value,
                                  Decode decode) const {
  value = T();
  if (read.status != ReadStatus::Ok) return "it cannot be read: " + read.error;
  auto decoded = decode(read.bytes);
  if (!decoded) return "it cannot be read: " + decoded.error;
  value = std::move(*decoded.value);
  return {};
}

std::string SaveStore::DecodeHouse(const SaveFolder::ReadOutcome& read,
                                   HouseData& houseData) const {
  std::string why = DecodeInto(read, houseData, SaveCodec::DecodeHouseData);
  if (why.empty() && houseCheck_) {
    if (std::string problem = houseCheck_(houseData); !problem.empty()) {
      houseData = HouseData();
      why = "it cannot be read: " + problem;
    }
  }
  return why;
}

void SaveStore::ReplaceDamaged(const std::vector<std::pair<const char*, std::string>>& damaged,
                               const PlayData& data, const HouseData& houseData) {
  std::vector<std::pair<std::string, SaveFolder::Aside>> asides;
  auto undo = [&] {
    for (const auto& [name, aside] : asides) {
      if (aside.linked) {
        folder_.Forget(aside.where);
      } else {
        FileSystem::Rename(aside.where, folder_.PathOf(name));
      }
    }
  };
  for (const auto& [name, why] : damaged) {
    auto kept = folder_.KeepAside(name, clock_());
    if (!kept) {
      undo();
      return Block(folder_.PathOf(name).string() + ": " + why + "; could not keep it aside (" +
                   kept.error + ")");
    }
    asides.emplace_back(name, *kept.value);
  }
  std::string problem = folder_.Replace(
      {{kPlayDataFile, codec_.Encode(data)}, {kHouseDataFile, codec_.Encode(houseData)}});
  if (!problem.empty()) {
    undo();
    std::string what = damaged.empty() ? std::string("fresh files")
                                       : folder_.PathOf(damaged.front().first).string() + ": " +
                                             damaged.front().second + "; its fresh replacement";
    return Block(what + " could not be written (" + problem + ")");
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    Log(LogLevel::Warning, folder_.PathOf(damaged[i].first).string() + ": " + damaged[i].second +
                               "; kept it as " + asides[i].second.where.string() +
                               " and started fresh");
  }
}

bool SaveStore::SaveData(const PlayData& data, const HouseData& houseData) {
  if (Folder().empty()) return false;
  if (!blocked_.empty()) {
    lastSaveProblem_ = blocked_;
    return false;
  }
  lastSaveProblem_ = folder_.Replace(
      {{kPlayDataFile, codec_.Encode(data)}, {kHouseDataFile, codec_.Encode(houseData)}});
  if (lastSaveProblem_.empty()) return true;
  Log(LogLevel::Error, "could not save progress: " + lastSaveProblem_);
  return false;
}
