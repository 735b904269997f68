// unpark-save: shows a save file as JSON and writes save files from JSON.
//
//   unpark-save to-json FILE
//   unpark-save from-json JSON OUT [--library NAME]
//   unpark-save pair-from-json CAR_JSON HOUSE_JSON DIR [--library NAME]
//                                   both files of a data folder, replaced as one
//
// Exit codes: 0 done, 1 the input or the output failed, 2 usage error, 3 the data folder is in
// use by the running game.

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "storage/FolderLock.h"
#include "game/core/HouseDataGraph.h"
#include "game/core/NrbfReader.h"
#include "game/core/PlayDataGraph.h"
#include "game/core/SaveCodec.h"
#include "storage/SaveFolder.h"
#include "game/core/SaveJson.h"
#include "game/core/SaveStore.h"

namespace {

constexpr const char* kUsage =
    "usage: unpark-save to-json FILE\n"
    "       unpark-save from-json JSON OUT [--library NAME]\n"
    "       unpark-save pair-from-json CAR_JSON HOUSE_JSON DIR [--library NAME]\n";

constexpr int kFailed = 1;
constexpr int kUsageError = 2;
constexpr int kFolderInUse = 3;

int Fail(const std::string& message, int code = kFailed) {
  std::cerr << "unpark-save: " << message << '\n';
  return code;
}

SaveFolder FolderOf(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  return SaveFolder(folder.empty() ? std::filesystem::path(".") : folder);
}

int ToJson(const std::filesystem::path& file) {
  auto read = FolderOf(file).Read(file.filename().string());
  if (read.status != SaveFolder::ReadStatus::Ok) return Fail(read.error);
  ReadResult<NrbfGraph> graph = NrbfReader::Read(read.bytes);
  if (!graph) return Fail(file.string() + ": " + graph.error);
  nlohmann::ordered_json json;
  std::string error;
  if (graph.value->Root().IsClass("HouseData")) {
    auto houseData = HouseDataGraph::FromGraph(*graph.value);
    if (houseData) json = SaveJson::ToJson(*houseData.value);
    error = houseData.error;
  } else {
    auto data = PlayDataGraph::FromGraph(*graph.value);
    if (data) json = SaveJson::ToJson(*data.value);
    error = data.error;
  }
  if (!error.empty()) return Fail(file.string() + ": " + error);
  // Invalid UTF-8 in a string shows as replacement characters instead of stopping the dump.
  std::cout << json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  return 0;
}

ReadResult<nlohmann::json> ParseJsonFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return ReadResult<nlohmann::json>::Fail("cannot open " + path.string());
  std::stringstream text;
  text << in.rdbuf();
  try {
    return ReadResult<nlohmann::json>::Ok(nlohmann::json::parse(text.str()));
  } catch (const nlohmann::json::parse_error& error) {
    return ReadResult<nlohmann::json>::Fail(path.string() + " is not valid JSON: " + error.what());
  }
}

ReadResult<std::vector<std::uint8_t>> Encode(const nlohmann::json& json, const SaveFormat& format) {
  using Result = ReadResult<std::vector<std::uint8_t>>;
  bool isPlayData = json.is_object() && json.contains("level");
  bool isHouseData = json.is_object() && json.contains("hDatas");
  if (isPlayData == isHouseData) {
    return Result::Fail(isPlayData
                            ? "it has both \"level\" and \"hDatas\""
                            : "it has neither \"level\" (PlayData) nor \"hDatas\" (HouseData)");
  }
  SaveCodec codec(format);
  if (isPlayData) {
    auto data = SaveJson::PlayDataFromJson(json);
    return data ? Result::Ok(codec.Encode(*data.value)) : Result::Fail(data.error);
  }
  auto houseData = SaveJson::HouseDataFromJson(json);
  return houseData ? Result::Ok(codec.Encode(*houseData.value)) : Result::Fail(houseData.error);
}

bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  if (std::filesystem::equivalent(a, b, error)) return true;
  return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error);
}

// A folder the game saves in (it holds the lock file, or the output is one of its files) is
// locked while the file is written, so the tool and a running game never write at once.
bool IsDataFolder(const SaveFolder& folder, const std::string& name) {
  std::error_code error;
  return name == SaveStore::kPlayDataFile || name == SaveStore::kHouseDataFile ||
         std::filesystem::exists(folder.PathOf(FolderLock::kFileName), error);
}

int WriteFiles(const SaveFolder& folder, const std::vector<SaveFolder::File>& files) {
  std::shared_ptr<FolderLock> lock;
  if (IsDataFolder(folder, files.front().name)) {
    FolderLock::Attempt attempt = FolderLock::Acquire(folder.Path());
    if (attempt.outcome == FolderLock::Outcome::InUse) return Fail(attempt.problem, kFolderInUse);
    if (attempt.outcome != FolderLock::Outcome::Held) return Fail(attempt.problem);
    lock = attempt.lock;
    // A save the game left unfinished is completed first, or it would undo this write later.
    std::vector<SaveFolder::Note> notes;
    std::string problem =
        folder.Recover({SaveStore::kPlayDataFile, SaveStore::kHouseDataFile}, notes);
    for (const auto& note : notes) std::cerr << "unpark-save: " << note.text << '\n';
    if (!problem.empty()) return Fail(problem);
  }
  std::string problem = folder.Replace(files);
  return problem.empty() ? 0 : Fail(problem);
}

ReadResult<std::vector<std::uint8_t>> EncodeFile(const std::filesystem::path& input,
                                                 const SaveFormat& format, const char* needs) {
  using Result = ReadResult<std::vector<std::uint8_t>>;
  auto json = ParseJsonFile(input);
  if (!json) return Result::Fail(json.error);
  if (needs != nullptr && !(json.value->is_object() && json.value->contains(needs))) {
    return Result::Fail(input.string() + ": it has no \"" + needs + "\"");
  }
  auto bytes = Encode(*json.value, format);
  if (!bytes) return Result::Fail(input.string() + ": " + bytes.error);
  return bytes;
}

int FromJson(const std::filesystem::path& input, const std::filesystem::path& output,
             const SaveFormat& format) {
  if (SamePath(input, output)) {
    return Fail("the output " + output.string() + " is the input; give another file", kUsageError);
  }
  auto bytes = EncodeFile(input, format, nullptr);
  if (!bytes) return Fail(bytes.error);
  return WriteFiles(FolderOf(output), {{output.filename().string(), *bytes.value}});
}

// Both files of a data folder from their JSON, replaced as one: a crash leaves both old or
// both new.
int PairFromJson(const std::filesystem::path& car, const std::filesystem::path& house,
                 const std::filesystem::path& folder, const SaveFormat& format) {
  auto carBytes = EncodeFile(car, format, "level");
  if (!carBytes) return Fail(carBytes.error);
  auto houseBytes = EncodeFile(house, format, "hDatas");
  if (!houseBytes) return Fail(houseBytes.error);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return WriteFiles(SaveFolder(folder), {{SaveStore::kPlayDataFile, *carBytes.value},
                                         {SaveStore::kHouseDataFile, *houseBytes.value}});
}

// "--library NAME" after `fixed` arguments, or nothing; false when something else follows.
bool ReadLibraryOption(const std::vector<std::string>& args, std::size_t fixed,
                       SaveFormat& format) {
  if (args.size() == fixed) return true;
  if (args.size() != fixed + 2 || args[fixed] != "--library" || args[fixed + 1].empty()) {
    return false;
  }
  format.library = args[fixed + 1];
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  if (args.size() == 2 && args[0] == "to-json") return ToJson(args[1]);
  SaveFormat format;
  if (args.size() >= 3 && args[0] == "from-json") {
    if (!ReadLibraryOption(args, 3, format)) {
      return Fail(std::string("bad option\n") + kUsage, kUsageError);
    }
    return FromJson(args[1], args[2], format);
  }
  if (args.size() >= 4 && args[0] == "pair-from-json") {
    if (!ReadLibraryOption(args, 4, format)) {
      return Fail(std::string("bad option\n") + kUsage, kUsageError);
    }
    return PairFromJson(args[1], args[2], args[3], format);
  }
  std::cerr << kUsage;
  return kUsageError;
}
