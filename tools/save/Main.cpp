// unpark-save: shows a save file as JSON and writes save files from JSON.
//
//   unpark-save to-json FILE
//   unpark-save from-json JSON OUT [--library NAME]
//
// Exit codes: 0 done, 1 the input or the output failed, 2 usage error, 3 the data folder is in
// use by the running game.

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/FolderLock.h"
#include "game/core/HouseDataGraph.h"
#include "game/core/NrbfReader.h"
#include "game/core/PlayDataGraph.h"
#include "game/core/SaveCodec.h"
#include "game/core/SaveFolder.h"
#include "game/core/SaveJson.h"
#include "game/core/SaveStore.h"

namespace {

constexpr const char* kUsage =
    "usage: unpark-save to-json FILE\n"
    "       unpark-save from-json JSON OUT [--library NAME]\n";

// Exit codes: 1 the input or the output failed, 2 the command line is wrong, 3 the data folder
// is held by another process (the game while it runs).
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

int WriteOutput(const std::filesystem::path& output, const std::vector<std::uint8_t>& bytes) {
  SaveFolder folder = FolderOf(output);
  std::string name = output.filename().string();
  std::shared_ptr<FolderLock> lock;
  if (IsDataFolder(folder, name)) {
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
  std::string problem = folder.Replace({{name, bytes}});
  return problem.empty() ? 0 : Fail(problem);
}

int FromJson(const std::filesystem::path& input, const std::filesystem::path& output,
             const SaveFormat& format) {
  if (SamePath(input, output)) {
    return Fail("the output " + output.string() + " is the input; give another file", kUsageError);
  }
  auto json = ParseJsonFile(input);
  if (!json) return Fail(json.error);
  auto bytes = Encode(*json.value, format);
  if (!bytes) return Fail(input.string() + ": " + bytes.error);
  return WriteOutput(output, *bytes.value);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  if (args.size() == 2 && args[0] == "to-json") return ToJson(args[1]);
  if ((args.size() == 3 || args.size() == 5) && args[0] == "from-json") {
    SaveFormat format;
    if (args.size() == 5) {
      if (args[3] != "--library" || args[4].empty())
        return Fail(std::string("bad option\n") + kUsage, kUsageError);
      format.library = args[4];
    }
    return FromJson(args[1], args[2], format);
  }
  std::cerr << kUsage;
  return kUsageError;
}
