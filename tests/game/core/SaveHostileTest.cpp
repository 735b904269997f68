// The save files in a hostile data folder: FIFOs and links where files should be, a second
// writer, a crash between the two renames, a full disk, a file the player may not read, a
// save crafted to eat memory, numbers at the edge of their range. None may hang the game, write
// outside the folder, or cost the player progress that is still on disk.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "SaveScenario.h"
#include "SaveTestFiles.h"
#include "TempFolder.h"
#include "game/core/NrbfReader.h"
#include "game/core/Saturating.h"
#include "game/core/SaveCodec.h"
#include "game/core/SaveJson.h"
#include "game/core/SaveStore.h"
#include "storage/CommitRecord.h"

using save_test::Bytes;
using save_test::ChildEnd;
using save_test::Corpus;
using save_test::FileNames;
using save_test::ReadBytes;
using save_test::RunCommand;
using save_test::RunInChild;
using save_test::WriteBytes;

namespace {

using Names = std::vector<std::string>;
constexpr std::chrono::seconds kDeadline{20};

class SaveHostile : public ::testing::Test {
 protected:
  SaveStore Store() {
    return SaveStore(folder.Path(), [this](SaveStore::LogLevel level, const std::string& line) {
      if (level != SaveStore::LogLevel::Info) problems += line + "\n";
    });
  }
  void PutEdited() {
    WriteBytes(folder / "Car.bin", Corpus("edited-Car.bin"));
    WriteBytes(folder / "House.bin", Corpus("edited-House.bin"));
  }
  static std::filesystem::path Tool() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "unpark-save";
  }
  void WriteJson(const std::string& name, const nlohmann::ordered_json& json) {
    std::ofstream(folder / name) << json.dump();
  }
  // A save by the tool of level `level` with the houses stamped with the same number, so a
  // file of one save beside a file of another is plain to see.
  std::string PairCommand(int level) {
    SaveScenario scenario = SaveScenario::Build("edited");
    auto car = SaveJson::ToJson(scenario.data);
    car["level"] = level;
    auto house = SaveJson::ToJson(scenario.houseData);
    house["hDatas"][0]["lastTime"] = std::to_string(level);
    std::string tag = std::to_string(level);
    WriteJson("car-" + tag + ".json", car);
    WriteJson("house-" + tag + ".json", house);
    return Tool().string() + " pair-from-json " + (folder / ("car-" + tag + ".json")).string() +
           " " + (folder / ("house-" + tag + ".json")).string() + " " + (folder / "data").string();
  }
  // The level of the data folder's Car.bin and the stamp of its House.bin.
  std::pair<int, std::string> Pair() {
    auto data = SaveCodec::DecodePlayData(ReadBytes(folder / "data/Car.bin"));
    auto houses = SaveCodec::DecodeHouseData(ReadBytes(folder / "data/House.bin"));
    if (!data || !houses) return {-1, data.error + houses.error};
    return {data.value->Level(), houses.value->hDatas[0].lastTime.value_or("null")};
  }

  TempFolder folder;
  PlayData data;
  HouseData houseData;
  std::string problems;
};

TEST_F(SaveHostile, AFifoInPlaceOfAFileIsKeptAsideAndNeverWaitedOn) {
  for (const char* name : {"Car.bin", "House.bin", "Car.bin.tmp", "save.commit"}) {
    SCOPED_TRACE(name);
    TempFolder place;
    WriteBytes(place / "Car.bin", Corpus("edited-Car.bin"));
    WriteBytes(place / "House.bin", Corpus("edited-House.bin"));
    std::filesystem::remove(place / name);
    ASSERT_EQ(::mkfifo((place / name).c_str(), 0644), 0);
    ChildEnd end = RunInChild(
        [&] {
          SaveStore store(place.Path(), [](SaveStore::LogLevel, const std::string&) {});
          store.LoadData(data, houseData);
          return store.SaveData(data, houseData) ? 0 : 1;
        },
        kDeadline);
    ASSERT_EQ(end.status, 0) << "a FIFO hung or broke loading and saving";
    auto kept = SaveCodec::DecodePlayData(ReadBytes(place / "Car.bin"));
    ASSERT_TRUE(kept) << kept.error;
    // The other file is what it was: only the FIFO's own contents are lost.
    EXPECT_EQ(kept.value->Level(), std::string(name) == "Car.bin" ? 1 : 37);
    for (const auto& file : FileNames(place.Path())) {
      EXPECT_NE(file, "Car.bin.tmp") << "the leftover FIFO is removed";
    }
  }
  std::filesystem::remove(folder / "Car.bin");
  ASSERT_EQ(::mkfifo((folder / "Car.bin").c_str(), 0644), 0);
  ChildEnd end =
      RunCommand(Tool().string() + " to-json " + (folder / "Car.bin").string(), kDeadline);
  EXPECT_EQ(end.status, 1) << end.output;
  EXPECT_NE(end.output.find("is not a regular file"), std::string::npos) << end.output;
}

// The tool's JSON input is looked at before it is read: a FIFO is never waited on, a device never
// read without end, a file far larger than any save's JSON refused unread.
TEST_F(SaveHostile, TheToolReadsOnlyARegularJsonFileOfASaneSize) {
  ASSERT_EQ(::mkfifo((folder / "fifo.json").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", folder / "zero.json");
  std::ofstream(folder / "huge.json").close();
  std::filesystem::resize_file(folder / "huge.json", std::uintmax_t{200} << 20);
  WriteJson("house.json", SaveJson::ToJson(HouseData()));
  struct Case {
    const char* name;
    std::string message;
  };
  const std::vector<Case> cases{{"fifo.json", "a FIFO, not a regular file"},
                                {"zero.json", "a device, not a regular file"},
                                {"huge.json", "209715200 bytes, larger than a save's JSON can be"}};
  for (const Case& c : cases) {
    const std::string input = (folder / c.name).string();
    for (const std::string& arguments :
         {" from-json " + input + " " + (folder / "Car.bin").string(),
          " pair-from-json " + input + " " + (folder / "house.json").string() + " " +
              (folder / "data").string()}) {
      ChildEnd end = RunCommand(Tool().string() + arguments, kDeadline);
      EXPECT_EQ(end.status, 1) << arguments << "\n" << end.output;
      EXPECT_NE(end.output.find(input + ": " + c.message), std::string::npos) << end.output;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "Car.bin"));
  EXPECT_FALSE(std::filesystem::exists(folder / "data" / "Car.bin"));
}

TEST_F(SaveHostile, ALinkAtATemporaryNameIsNeverWrittenThrough) {
  TempFolder outside;
  Bytes precious{'k', 'e', 'e', 'p'};
  WriteBytes(outside / "precious", precious);
  PutEdited();
  for (const char* name : {"Car.bin.tmp", "House.bin.tmp", "save.commit"}) {
    std::filesystem::create_symlink(outside / "precious", folder / name);
  }
  SaveStore store = Store();
  store.LoadData(data, houseData);
  // Planted again after the start-up clean-up: the save must still go around them.
  std::filesystem::create_symlink(outside / "precious", folder / "Car.bin.tmp");
  data.Level(50);
  EXPECT_TRUE(store.SaveData(data, houseData)) << problems;
  EXPECT_EQ(ReadBytes(outside / "precious"), precious);
  EXPECT_EQ(SaveCodec::DecodePlayData(ReadBytes(folder / "Car.bin")).value->Level(), 50);
}

TEST_F(SaveHostile, ASecondWriterIsTurnedAwayWithAClearMessage) {
  PutEdited();
  int ready[2], release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  pid_t game = ::fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    // The first game: holds the folder until told to go.
    SaveStore store(folder.Path(), [](SaveStore::LogLevel, const std::string&) {});
    store.LoadData(data, houseData);
    char byte = store.SavingBlocked().empty() ? 1 : 0;
    if (::write(ready[1], &byte, 1) != 1 || ::read(release[0], &byte, 1) != 1) ::_exit(2);
    ::_exit(0);
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ASSERT_EQ(held, 1) << "the first game could not take the folder";

  Bytes car = ReadBytes(folder / "Car.bin");
  WriteJson("car.json", {{"level", 9}});
  ChildEnd tool = RunCommand(Tool().string() + " from-json " + (folder / "car.json").string() +
                                 " " + (folder / "Car.bin").string(),
                             kDeadline);
  EXPECT_EQ(tool.status, 3) << tool.output;
  EXPECT_NE(tool.output.find("is in use by another process"), std::string::npos) << tool.output;

  SaveStore second = Store();
  second.LoadData(data, houseData);
  EXPECT_EQ(data.Level(), 37) << "the second game still shows the progress";
  EXPECT_NE(second.SavingBlocked().find("is in use by another process"), std::string::npos);
  data.Level(40);
  EXPECT_FALSE(second.SaveData(data, houseData));
  EXPECT_EQ(ReadBytes(folder / "Car.bin"), car) << "neither wrote over the first game";

  char go = 1;
  ASSERT_EQ(::write(release[1], &go, 1), 1);
  int status = 0;
  ::waitpid(game, &status, 0);
  tool = RunCommand(Tool().string() + " from-json " + (folder / "car.json").string() + " " +
                        (folder / "Car.bin").string(),
                    kDeadline);
  EXPECT_EQ(tool.status, 0) << "once the game is gone the folder is free: " << tool.output;
  for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
}

TEST_F(SaveHostile, AKillAtAnyRenameOfASaveLeavesBothOldOrBothNew) {
  ASSERT_EQ(RunCommand(PairCommand(1), kDeadline).status, 0);
  // Three renames per save: the commit record, Car.bin, House.bin. The kill between the
  // last two is the one that used to leave a new Car.bin beside an old House.bin.
  for (int rename = 1; rename <= 3; ++rename) {
    SCOPED_TRACE("killed at rename " + std::to_string(rename));
    int level = 10 + rename;
    ChildEnd killed = RunCommand(
        "strace -f -o /dev/null -e trace=rename,renameat,renameat2 "
        "-e inject=rename,renameat,renameat2:signal=KILL:when=" +
            std::to_string(rename) + " " + PairCommand(level),
        kDeadline);
    // strace ends the way its tracee did; the shell reports it as 128 + the signal.
    ASSERT_EQ(killed.status, 128 + SIGKILL)
        << "strace did not kill the save (is strace installed?): " << killed.output;
    // The next start finishes or drops the interrupted save (and lets the folder go again).
    SaveStore(folder / "data", [](SaveStore::LogLevel, const std::string&) {
    }).LoadData(data, houseData);
    auto [carLevel, houseStamp] = Pair();
    EXPECT_EQ(std::to_string(carLevel), houseStamp) << "a Car.bin of one save beside a House.bin "
                                                       "of another";
    EXPECT_EQ(carLevel, rename == 1 ? 1 : level);
    ASSERT_EQ(RunCommand(PairCommand(1), kDeadline).status, 0);
  }
}

TEST_F(SaveHostile, ADamagedCarBinOnAFullDiskLeavesTheHousesWhereTheyAre) {
  WriteBytes(folder / "Car.bin", {1, 2, 3});
  WriteBytes(folder / "House.bin", Corpus("edited-House.bin"));
  ChildEnd full = RunInChild(
      [&] {
        // Writes past a few bytes fail, as on a full disk.
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        SaveStore store = Store();
        store.LoadData(data, houseData);
        return store.SavingBlocked().empty() ? 1 : 0;
      },
      kDeadline);
  EXPECT_EQ(full.status, 0) << "the run should go on without saving";
  EXPECT_EQ(FileNames(folder.Path()), (Names{"Car.bin", "House.bin"}));
  EXPECT_EQ(ReadBytes(folder / "Car.bin"), (Bytes{1, 2, 3}));

  // With room again, the damaged file goes aside and the houses survive.
  Store().LoadData(data, houseData);
  EXPECT_TRUE(houseData == SaveScenario::Build("edited").houseData) << problems;
  EXPECT_EQ(ReadBytes(folder / "House.bin"), Corpus("edited-House.bin"));
}

TEST_F(SaveHostile, AFileThatMayNotBeReadIsNeitherKeptAsideNorReplaced) {
  PutEdited();
  ::chmod((folder / "Car.bin").c_str(), 0);
  ::chmod(folder.Path().c_str(), 0777);
  ChildEnd end = RunInChild(
      [&] {
        // Root reads anything; as another user the mode counts.
        if (::geteuid() == 0 && ::setuid(65534) != 0) return 3;
        SaveStore store = Store();
        store.LoadData(data, houseData);
        if (store.SavingBlocked().find("Permission denied") == std::string::npos) return 1;
        return store.SaveData(data, houseData) ? 2 : 0;
      },
      kDeadline);
  EXPECT_EQ(end.status, 0) << "1: not reported as a permission problem, 2: saved anyway";
  ::chmod((folder / "Car.bin").c_str(), 0644);
  EXPECT_EQ(FileNames(folder.Path()), (Names{"Car.bin", "House.bin"}));
  EXPECT_EQ(ReadBytes(folder / "Car.bin"), Corpus("edited-Car.bin"));
  EXPECT_EQ(ReadBytes(folder / "House.bin"), Corpus("edited-House.bin"));
}

// Messages just under the size cap built to cost the most memory per byte, each in its own way.
class Crafted {
 public:
  Crafted() {
    bytes_ = {0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
    Library(2);
  }
  Crafted& Byte(std::uint8_t b) {
    bytes_.push_back(b);
    return *this;
  }
  Crafted& Int(std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
    return *this;
  }
  Crafted& Name(const std::string& text) {
    Byte(static_cast<std::uint8_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  Crafted& Library(std::int32_t id) { return Byte(12).Int(id).Name("L"); }
  bool Full() const { return bytes_.size() > SaveFolder::kMaxFileSize - 4096; }
  Bytes Done() { return std::move(bytes_); }

 private:
  Bytes bytes_;
};

// One class with millions of empty members, two bytes each.
Bytes ManyMembers() {
  Crafted message;
  const std::int32_t members = 8'300'000;
  message.Byte(5).Int(1).Name("C").Int(members);
  Bytes bytes = message.Done();
  bytes.insert(bytes.end(), static_cast<std::size_t>(members), 0);  // empty names
  bytes.insert(bytes.end(), static_cast<std::size_t>(members), 1);  // String members
  return bytes;
}

Bytes ManyStrings() {
  Crafted message;
  for (std::int32_t id = 3; !message.Full(); ++id) message.Byte(6).Int(id).Name("");
  return message.Done();
}

Bytes ManyLibraries() {
  Crafted message;
  for (std::int32_t id = 3; !message.Full(); ++id) message.Library(id);
  return message.Done();
}

// A class of 64 Boolean members, then objects that reuse its layout: one byte per member.
Bytes ManyReusedObjects() {
  Crafted message;
  message.Byte(5).Int(1).Name("C").Int(NrbfReader::kMaxMembers);
  for (int m = 0; m < NrbfReader::kMaxMembers; ++m) message.Name("m" + std::to_string(m));
  for (int m = 0; m < NrbfReader::kMaxMembers; ++m) message.Byte(0);  // primitive
  for (int m = 0; m < NrbfReader::kMaxMembers; ++m) message.Byte(1);  // Boolean
  message.Int(2);
  for (int m = 0; m < NrbfReader::kMaxMembers; ++m) message.Byte(0);
  for (std::int32_t id = 3; !message.Full(); ++id) {
    message.Byte(1).Int(id).Int(1);
    for (int m = 0; m < NrbfReader::kMaxMembers; ++m) message.Byte(0);
  }
  return message.Done();
}

// Arrays of nulls: a few bytes each for as many elements as they declare.
Bytes ManyNullRuns() {
  Crafted message;
  for (std::int32_t id = 3; !message.Full(); ++id) {
    message.Byte(16).Int(id).Int(65536).Byte(14).Int(65536);
  }
  return message.Done();
}

TEST_F(SaveHostile, ASmallSaveCannotAskForGigabytes) {
  struct Shape {
    const char* what;
    Bytes bytes;
    const char* refusal;
  };
  const std::vector<Shape> shapes{
      {"millions of members", ManyMembers(), "more than any saved class has"},
      {"millions of strings", ManyStrings(), "objects, far more than any save file"},
      {"millions of libraries", ManyLibraries(), "libraries are declared"},
      {"objects reusing a wide class", ManyReusedObjects(), "elements and members in all"},
      {"arrays of null runs", ManyNullRuns(), "elements and members in all"},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.what);
    ASSERT_LT(shape.bytes.size(), SaveFolder::kMaxFileSize);
    auto graph = NrbfReader::Read(shape.bytes);
    ASSERT_FALSE(graph);
    EXPECT_NE(graph.error.find(shape.refusal), std::string::npos) << graph.error;
    // Measured in a process of its own that reads the file as the game does. A child of this
    // test would inherit its memory figure; time(1) starts from a small process.
    WriteBytes(folder / "Car.bin", shape.bytes);
    ChildEnd tool = RunCommand("/usr/bin/time -o " + (folder / "peak").string() + " -f %M " +
                                   Tool().string() + " to-json " + (folder / "Car.bin").string(),
                               std::chrono::seconds(60));
    EXPECT_EQ(tool.status, 1) << tool.output;
    // Its last line is the figure; a line before it notes the tool's exit status.
    long peak = -1;
    std::ifstream figures(folder / "peak");
    for (std::string line; std::getline(figures, line);) peak = std::atol(line.c_str());
    EXPECT_GT(peak, 0) << "time(1) measured nothing";
    EXPECT_LT(peak, 64 * 1024) << "peak resident memory of reading it, in KiB";
    std::printf("%-30s %8zu bytes: peak resident %6ld KiB\n", shape.what, shape.bytes.size(), peak);
  }
}

TEST_F(SaveHostile, NumbersAtTheEdgeOfTheirRangeNeitherOverflowNorComeBackRefused) {
  data.Level(INT_MAX);
  EXPECT_EQ(data.Level(), PlayData::kMaxLevel);
  data.Level(data.Level() + 1);
  EXPECT_EQ(data.Level(), PlayData::kMaxLevel);
  data.Key(data.Key() + PlayData::kMaxKeys + 1);
  EXPECT_EQ(data.Key(), PlayData::kMaxKeys);
  data.Coin(INT_MAX);
  data.Coin(Saturating::Add(data.Coin(), 500));
  EXPECT_EQ(data.Coin(), INT_MAX);
  data.HouseExperience(Saturating::Add(INT_MAX, INT_MAX));
  EXPECT_EQ(data.HouseExperience(), INT_MAX);
  data.tasks[1].progress = Saturating::Add(INT_MAX, 30);
  // Whatever the game holds, it reads back.
  SaveCodec codec;
  auto again = SaveCodec::DecodePlayData(codec.Encode(data));
  ASSERT_TRUE(again) << again.error;
  EXPECT_TRUE(*again.value == data);

  houseData.hDatas[2].houseLevelNum = HouseData::kStageCount;
  auto houses = SaveCodec::DecodeHouseData(codec.Encode(houseData));
  ASSERT_FALSE(houses);
  EXPECT_NE(houses.error.find("house 2 is at stage 5, beyond its 5 stages"), std::string::npos)
      << houses.error;
}

TEST(CommitRecordFormat, ReadsBackWhatItWritesAndRefusesAnythingElse) {
  CommitRecord record;
  record.entries = {{"Car.bin.tmp-0123456789ab", "Car.bin", 1187, 0x0123456789abcdefull},
                    {"House.bin.tmp-ba9876543210", "House.bin", 0, 42}};
  std::string text = record.Format();
  auto bytes = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
  auto read = CommitRecord::Parse(bytes(text));
  ASSERT_TRUE(read) << read.error;
  EXPECT_TRUE(*read.value == record);

  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string changed = text;
    changed.replace(changed.find(from), from.size(), to);
    return changed;
  };
  struct Case {
    const char* what;
    std::string text;
    const char* error;
  };
  const std::vector<Case> cases{
      {"cut short", text.substr(0, text.size() - 3), "cut short"},
      {"one byte changed", replaced("1187", "1188"), "does not match its checksum"},
      {"empty", "", "cut short"},
      {"a path instead of a name", CommitRecord{{{"../x.tmp-0123456789ab", "../x", 1, 1}}}.Format(),
       "names a bad file"},
      {"a temporary of another file",
       CommitRecord{{{"House.bin.tmp-0123456789ab", "Car.bin", 1, 1}}}.Format(),
       "not its temporary"},
      {"a file named twice", CommitRecord{{record.entries[0], record.entries[0]}}.Format(),
       "named twice"},
  };
  for (const Case& c : cases) {
    auto bad = CommitRecord::Parse(bytes(c.text));
    ASSERT_FALSE(bad) << c.what;
    EXPECT_NE(bad.error.find(c.error), std::string::npos) << c.what << ": " << bad.error;
  }
}

}  // namespace
