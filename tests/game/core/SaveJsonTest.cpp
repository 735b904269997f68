// The JSON view of the saves, and the unpark-save tool built on it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "SaveScenario.h"
#include "SaveTestFiles.h"
#include "TempFolder.h"
#include "game/core/SaveCodec.h"
#include "game/core/SaveJson.h"

using nlohmann::json;
using save_test::Bytes;
using save_test::Corpus;
using save_test::ReadBytes;

namespace {

// Each value passes through printed text and a second parse, as it would through a file, so digits
// or characters lost in printing show up here as well as wrong field mapping.
TEST(SaveJson, RoundTripsEveryValue) {
  SaveScenario edited = SaveScenario::Build("edited");
  auto data = SaveJson::PlayDataFromJson(json::parse(SaveJson::ToJson(edited.data).dump()));
  auto houseData =
      SaveJson::HouseDataFromJson(json::parse(SaveJson::ToJson(edited.houseData).dump()));
  // These must stop the test: on an error there is no value for the comparisons below to
  // dereference.
  ASSERT_TRUE(data) << data.error;
  ASSERT_TRUE(houseData) << houseData.error;
  EXPECT_TRUE(*data.value == edited.data) << SaveScenario::Dump(*data.value);
  EXPECT_TRUE(*houseData.value == edited.houseData) << SaveScenario::Dump(*houseData.value);
}

TEST(SaveJson, ShowsFieldsByTheirSavedNames) {
  SaveScenario edited = SaveScenario::Build("edited");
  auto data = SaveJson::ToJson(edited.data);
  EXPECT_EQ(data["level"], 37);
  EXPECT_EQ(data["nowTheme"], 2);
  // The text is compared, not the number: 0.35 held as a float and widened to a double would print
  // as 0.3499999..., which an approximate comparison would let through.
  EXPECT_EQ(data["skinProgress"].dump(), "0.35") << "the float's shortest form";
  EXPECT_EQ(data["daysList"], nlohmann::ordered_json({"1/1", "1/2", "1/3", "1/4", "1/5"}));
  EXPECT_EQ(data["tasks"][1]["isGet"], true);
  auto houses = SaveJson::ToJson(edited.houseData);
  EXPECT_EQ(houses["hDatas"][0]["lastTime"], "7/9/5");
  // A null string has to stay distinct from an empty one, so it appears as JSON null and the key
  // is still there.
  EXPECT_TRUE(houses["hDatas"][2]["lastTime"].is_null());
}

TEST(SaveJson, AListFromJsonIsBuiltByAddingItsEntries) {
  // A cleared list has no entries in JSON, so it comes back as a new, empty one.
  auto data = SaveJson::PlayDataFromJson(
      json::parse(R"({"daysList": ["1/1", "1/2", "1/3", "1/4", "1/5"]})"));
  ASSERT_TRUE(data) << data.error;
  // As in a .NET List, the first add makes room for 4 entries and the fifth doubles that to 8,
  // while the version goes up by one per add. Both belong to the list's serialized state, so equal
  // entries alone would not be enough.
  EXPECT_EQ(data.value->DaysList().Capacity(), 8);
  EXPECT_EQ(data.value->DaysList().Version(), 5);
}

TEST(SaveJson, LeftOutFieldsKeepTheirFreshValues) {
  auto data = SaveJson::PlayDataFromJson(json::parse(R"({"level": 12})"));
  ASSERT_TRUE(data) << data.error;
  // Comparing with a default PlayData covers every field its equality looks at. Only top-level
  // fields may be left out like this; a task without isGet is an error, as the cases below show.
  PlayData expected;
  expected.Level(12);
  EXPECT_TRUE(*data.value == expected);
}

TEST(SaveJson, BadDocumentsAreErrorsThatNameTheField) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Each error is matched in full, and positions count from 0, so cars[1] is the second entry. The
  // two level values lie just outside either end of the 32-bit range, about ±2.1 billion. nowCar
  // 12 is one past the last index of the 12 cars.
  const std::vector<Case> playData{
      {R"([1, 2])", "the document is not an object"},
      {R"({"level": "5"})", "level is not an integer"},
      {R"({"level": 3000000000})", "level does not fit in a 32-bit integer"},
      {R"({"level": -3000000000})", "level does not fit in a 32-bit integer"},
      {R"({"level": 1, "coins": 5})", "coins is not a field of this object"},
      {R"({"cars": [true, 1]})", "cars[1] is not true or false"},
      {R"({"cars": [true]})", "cars has 1 entries, the game needs 12"},
      {R"({"nowCar": 12})", "nowCar is 12, not one of the car skins"},
      {R"({"skinProgress": "half"})", "skinProgress is not a number"},
      {R"({"daysList": ["1/1", 2]})", "daysList[1] is not a string"},
      {R"({"tasks": [{"name": "a", "progress": 0, "target": 1, "coin": 1}]})",
       "tasks[0].isGet is missing"},
      {R"({"tasks": {}})", "tasks is not an array"},
  };
  for (const Case& c : playData) {
    auto data = SaveJson::PlayDataFromJson(json::parse(c.json));
    ASSERT_FALSE(data) << c.json;
    EXPECT_EQ(data.error, c.error) << c.json;
  }
  // One house is also too few, yet the expected error is about its lastTime: entries are checked
  // before the count. The same order shows in the cars case with two entries, where cars[1] is
  // reported and not the length.
  auto houses = SaveJson::HouseDataFromJson(json::parse(
      R"({"hDatas": [{"houseLevelNum": 0, "houseTwoNum": -1, "otherNum": [], "lastTime": 5}]})"));
  ASSERT_FALSE(houses);
  EXPECT_EQ(houses.error, "hDatas[0].lastTime is not a string");
  houses = SaveJson::HouseDataFromJson(json::parse(R"({"hDatas": []})"));
  EXPECT_EQ(houses.error, "hDatas has 0 houses, the game needs 4");
}

// The tool, run as a program.
class SaveTool : public ::testing::Test {
 protected:
  struct Run {
    // The exit code, or -1 when the command did not exit normally.
    int status;
    // Standard output and standard error together, in the order they arrived.
    std::string output;
  };

  // Resolves the running test binary through Linux's /proc, so the tool is found whatever the
  // working directory is.
  static std::filesystem::path Tool() {
    // Tools and tests are built into the same folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "unpark-save";
  }
  // The arguments go to the shell as they stand, so a caller must quote any that contain spaces.
  Run Tool(const std::string& arguments) {
    std::string command = Tool().string() + " " + arguments + " 2>&1";
    Run run{-1, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    // Reads until the command closes its output, before pclose waits for it; a command with more
    // output than the pipe holds could otherwise not finish.
    while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
      run.output.append(buffer, got);
    int status = ::pclose(pipe);
    // pclose returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512. No
    // test expects -1, so an abnormal end cannot pass for a refusal.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }
  void Write(const std::string& name, const std::string& text) {
    save_test::WriteBytes(folder / name, Bytes(text.begin(), text.end()));
  }
  std::string Path(const std::string& name) { return (folder / name).string(); }

  // A failed assertion here skips the test body, so a tool that was not built is reported as such
  // and not as a puzzling exit code from the shell.
  void SetUp() override { ASSERT_TRUE(std::filesystem::exists(Tool())) << Tool(); }

  // GoogleTest makes a new fixture for each test, so every test starts with an empty folder of its
  // own.
  TempFolder folder;
};

TEST_F(SaveTool, ToJsonPrintsASaveFile) {
  Run run = Tool("to-json " + save_test::CorpusPath("fresh-Car.bin").string());
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("\"level\": 1"), std::string::npos) << run.output;
  run = Tool("to-json " + save_test::CorpusPath("edited-House.bin").string());
  EXPECT_EQ(run.status, 0) << run.output;
  // Parsing both sides makes key order and spacing irrelevant. It also fails on stray messages,
  // since the output includes standard error.
  EXPECT_EQ(json::parse(run.output),
            json::parse(SaveJson::ToJson(SaveScenario::Build("edited").houseData).dump()));
}

TEST_F(SaveTool, EditedJsonWrittenAndPrintedAgainAgrees) {
  Run printed = Tool("to-json " + save_test::CorpusPath("edited-Car.bin").string());
  ASSERT_EQ(printed.status, 0) << printed.output;
  json edited = json::parse(printed.output);
  edited["coin"] = 777;
  edited["daysList"].push_back("2/1");
  // Text outside ASCII has to survive both the JSON and the binary save.
  edited["tasks"][2]["name"] = "新的";
  Write("edited.json", edited.dump());
  Run written = Tool("from-json " + Path("edited.json") + " " + Path("Car.bin"));
  ASSERT_EQ(written.status, 0) << written.output;
  Run again = Tool("to-json " + Path("Car.bin"));
  ASSERT_EQ(again.status, 0) << again.output;
  // The whole documents are compared, so a field that was not edited must come back unchanged too.
  EXPECT_EQ(json::parse(again.output), edited);
}

TEST_F(SaveTool, FromJsonWritesTheReferenceBytes) {
  // The level key is what marks the document as PlayData, so an empty object would be refused. The
  // other fields take their fresh values, which is why this short text yields the complete
  // reference file.
  Write("fresh.json", R"({"level": 1})");
  ASSERT_EQ(Tool("from-json " + Path("fresh.json") + " " + Path("Car.bin")).status, 0);
  EXPECT_EQ(ReadBytes(folder / "Car.bin"), Corpus("fresh-Car.bin"));
  Write("houses.json", SaveJson::ToJson(HouseData()).dump());
  ASSERT_EQ(Tool("from-json " + Path("houses.json") + " " + Path("House.bin")).status, 0);
  EXPECT_EQ(ReadBytes(folder / "House.bin"), Corpus("fresh-House.bin"));
}

TEST_F(SaveTool, TheLibraryCanBeChosen) {
  Write("fresh.json", R"({"level": 1})");
  Run run = Tool("from-json " + Path("fresh.json") + " " + Path("Car.bin") +
                 " --library 'Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null'");
  ASSERT_EQ(run.status, 0) << run.output;
  Bytes car = ReadBytes(folder / "Car.bin");
  // The stream stores the library name as plain text among its binary data, so a substring search
  // finds it.
  EXPECT_NE(std::string(car.begin(), car.end()).find("Game, Version=1.0.0.0"), std::string::npos);
}

// Status 1 is for an input that cannot be opened or is not a save at all; status 2 is for JSON
// whose content is refused and for wrong arguments.
TEST_F(SaveTool, UnreadableFilesExitWithOneRefusedInputAndUsageErrorsWithTwo) {
  Write("broken.json", R"({"level": )");
  Write("unknown.json", R"({"score": 5})");
  Write("wrong.json", R"({"level": "high"})");
  Write("junk.bin", "not a save file");
  struct Case {
    std::string arguments;
    std::string message;
  };
  const std::vector<Case> unreadable{
      {"from-json " + Path("missing.json") + " " + Path("out.bin"),
       Path("missing.json") + ": cannot open it"},
      {"to-json " + Path("junk.bin"),
       Path("junk.bin") + ": at byte 0: this is not a serialized .NET object stream"},
      {"to-json " + Path("missing.bin"), "cannot open " + Path("missing.bin")},
      {"from-json " + folder.Path().string() + " " + Path("out.bin"),
       folder.Path().string() + ": a folder, not a regular file"},
  };
  // Valid on purpose, so that the only reason to refuse it below is that the output is the input.
  // The second spelling, with "/./", shows that comparing the path texts is not enough.
  Write("good.json", R"({"level": 3})");
  const std::vector<Case> refused{
      {"from-json " + Path("broken.json") + " " + Path("out.bin"),
       Path("broken.json") + " is not valid JSON"},
      {"from-json " + Path("unknown.json") + " " + Path("out.bin"),
       "neither \"level\" (PlayData) nor \"hDatas\""},
      {"from-json " + Path("wrong.json") + " " + Path("out.bin"), "level is not an integer"},
      {"to-json", "usage: unpark-save"},
      {"from-json a b --colour red", "bad option"},
      // Writing over the input would destroy it on the first error.
      {"from-json " + Path("good.json") + " " + Path("good.json"), "is the input"},
      {"from-json " + Path("good.json") + " " + folder.Path().string() + "/./good.json",
       "is the input"},
  };
  for (int status : {1, 2}) {
    for (const Case& c : status == 1 ? unreadable : refused) {
      Run run = Tool(c.arguments);
      EXPECT_EQ(run.status, status) << c.arguments;
      EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
    }
  }
  // Byte for byte what was written above, so the refused commands did not touch their input.
  EXPECT_EQ(ReadBytes(folder / "good.json"),
            Bytes({'{', '"', 'l', 'e', 'v', 'e', 'l', '"', ':', ' ', '3', '}'}));
  EXPECT_FALSE(std::filesystem::exists(folder / "out.bin")) << "nothing is written from bad JSON";
}

// Whatever the game would throw away as damaged is refused before a byte is written, in one
// line that names the field, and a number beyond any field's range is such a value too, not a
// crash.
TEST_F(SaveTool, ASaveTheGameWouldRefuseIsNeverWritten) {
  json manyDays = {{"level", 3}, {"daysList", json::array()}};
  for (int i = 0; i < 70'000; ++i) manyDays["daysList"].push_back("1/1");
  // 20,000 entries pass the list's own limit, which 70,000 exceed, and are refused only for the
  // save as a whole. That is why the expected message names no field.
  json someDays = {{"level", 3}, {"daysList", json::array()}};
  for (int i = 0; i < 20'000; ++i) someDays["daysList"].push_back("1/1");
  struct Case {
    std::string name;
    std::string json;
    std::string message;
  };
  // The two huge numbers are assembled as text because a json value cannot hold them: 1 followed
  // by 400 zeros is far above the largest double, about 1.8e308.
  const std::vector<Case> cases{
      {"long-day", json({{"level", 3}, {"daysList", {std::string(70'000, 'x')}}}).dump(),
       "daysList[0] is 70000 bytes long; the game reads no string longer than 65536"},
      {"long-task-name",
       json({{"level", 3},
             {"tasks",
              {{{"name", std::string(70'000, 'x')},
                {"progress", 0},
                {"target", 1},
                {"coin", 1},
                {"isGet", false}}}}})
           .dump(),
       "tasks[0].name is 70000 bytes long"},
      {"many-days", manyDays.dump(), "daysList has 70000 entries"},
      {"too-many-objects", someDays.dump(), "the game would refuse the save this makes"},
      {"huge-level", R"({"level": 1)" + std::string(400, '0') + "}",
       "level is a number too large for any field"},
      {"huge-coin",
       R"({"level": 1, "tasks": [{"name": "a", "progress": 0, "target": 1, "isGet": false,)"
       R"( "coin": 9)" +
           std::string(400, '9') + "}]}",
       "tasks[0].coin is a number too large for any field"},
      {"long-house-time",
       json({{"hDatas",
              {{{"houseLevelNum", 1},
                {"houseTwoNum", 1},
                {"otherNum", json::array()},
                {"lastTime", std::string(70'000, 'x')}}}}})
           .dump(),
       "hDatas[0].lastTime is 70000 bytes long"},
  };
  for (const Case& c : cases) {
    Write(c.name + ".json", c.json);
    // The pair command gets the same file for both halves, so one half is always the wrong kind of
    // document. Its message may be about that, so only its status is checked.
    for (const std::string& command :
         {"from-json " + Path(c.name + ".json") + " " + Path("Car.bin"),
          "pair-from-json " + Path(c.name + ".json") + " " + Path(c.name + ".json") + " " +
              Path("data")}) {
      Run run = Tool(command);
      EXPECT_EQ(run.status, 2) << c.name << ": " << command << "\n" << run.output;
      // True only when the command starts with from-json; in pair-from-json the same text sits at
      // offset 5.
      if (command.rfind("from-json", 0) == 0) {
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.name << "\n" << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
      }
    }
    // Every case shares these targets, so a file left by one would fail the later ones too; the
    // first name reported is the culprit.
    EXPECT_FALSE(std::filesystem::exists(folder / "Car.bin")) << c.name;
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "Car.bin")) << c.name;
  }
  // Just inside the limits is written, and the game reads it.
  Write("at-limit.json", json({{"level", 3}, {"daysList", {std::string(65'536, 'x')}}}).dump());
  // 65,536 bytes is exactly the longest string allowed, so this catches a limit that is off by
  // one.
  Run run = Tool("from-json " + Path("at-limit.json") + " " + Path("Car.bin"));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(SaveCodec::DecodePlayData(ReadBytes(folder / "Car.bin")));
}

}  // namespace
