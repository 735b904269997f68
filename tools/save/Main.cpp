// unpark-save: shows a save file as JSON and writes save files from JSON.
//
//   unpark-save to-json FILE
//   unpark-save from-json JSON OUT [--library NAME]
//   unpark-save pair-from-json CAR_JSON HOUSE_JSON DIR [--library NAME]
//                                   both files of a data folder, replaced as one
//
// Exit codes: 0 done, 1 a file could not be read or written, 2 a usage error or input the tool
// refuses (JSON that is not a save, a bad value, a save the game would not read), 3 the data
// folder is in use by the running game.

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "JsonDocument.h"
#include "game/core/HouseDataGraph.h"
#include "game/core/NrbfReader.h"
#include "game/core/PlayDataGraph.h"
#include "game/core/SaveCodec.h"
#include "game/core/SaveJson.h"
#include "game/core/SaveStore.h"
#include "storage/FolderLock.h"
#include "storage/InputFile.h"
#include "storage/SaveFolder.h"

namespace {

constexpr const char* kUsage =
    "usage: unpark-save to-json FILE\n"
    "       unpark-save from-json JSON OUT [--library NAME]\n"
    "       unpark-save pair-from-json CAR_JSON HOUSE_JSON DIR [--library NAME]\n";

constexpr int kFailed = 1;
constexpr int kUsageError = 2;
constexpr int kRefused = 2;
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

// The game reads a save with its own limits (the file's size, the length of a string, how many
// values and objects a message holds); a file it would throw away is never written. Reading the
// bytes back as the game does keeps those limits in one place.
template <typename Decode>
ReadResult<std::vector<std::uint8_t>> ReadableByTheGame(std::vector<std::uint8_t> bytes,
                                                        Decode decode) {
  using Result = ReadResult<std::vector<std::uint8_t>>;
  if (bytes.size() > SaveFolder::kMaxFileSize) {
    return Result::Fail("the save would be " + std::to_string(bytes.size()) +
                        " bytes; the game reads none larger than " +
                        std::to_string(SaveFolder::kMaxFileSize));
  }
  if (auto read = decode(bytes); !read) {
    return Result::Fail("the game would refuse the save this makes: " + read.error);
  }
  return Result::Ok(std::move(bytes));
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
    if (!data) return Result::Fail(data.error);
    return ReadableByTheGame(codec.Encode(*data.value), SaveCodec::DecodePlayData);
  }
  auto houseData = SaveJson::HouseDataFromJson(json);
  if (!houseData) return Result::Fail(houseData.error);
  return ReadableByTheGame(codec.Encode(*houseData.value), SaveCodec::DecodeHouseData);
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

// The save's bytes from a JSON file, or why not with the exit code: the file could not be read
// (1), or what it holds is refused (2).
ReadResult<std::vector<std::uint8_t>> EncodeFile(const std::filesystem::path& input,
                                                 const SaveFormat& format, const char* needs,
                                                 int& exitCode) {
  using Result = ReadResult<std::vector<std::uint8_t>>;
  exitCode = kFailed;
  auto text = InputFile::Read(input, JsonDocument::kMaxBytes, "a save's JSON");
  if (!text) return Result::Fail(text.error);
  exitCode = kRefused;
  auto json =
      JsonDocument::Parse(std::string(text.value->begin(), text.value->end()), input.string());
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
  int exitCode = 0;
  auto bytes = EncodeFile(input, format, nullptr, exitCode);
  if (!bytes) return Fail(bytes.error, exitCode);
  return WriteFiles(FolderOf(output), {{output.filename().string(), *bytes.value}});
}

// Both files of a data folder from their JSON, replaced as one: a crash leaves both old or
// both new.
int PairFromJson(const std::filesystem::path& car, const std::filesystem::path& house,
                 const std::filesystem::path& folder, const SaveFormat& format) {
  int exitCode = 0;
  auto carBytes = EncodeFile(car, format, "level", exitCode);
  if (!carBytes) return Fail(carBytes.error, exitCode);
  auto houseBytes = EncodeFile(house, format, "hDatas", exitCode);
  if (!houseBytes) return Fail(houseBytes.error, exitCode);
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
