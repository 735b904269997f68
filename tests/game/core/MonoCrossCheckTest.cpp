// Our save files against the platform's own serializer, in both directions.

#include <gtest/gtest.h>

#include <algorithm>

#include "MonoReference.h"
#include "SaveScenario.h"
#include "SaveTestFiles.h"
#include "TempFolder.h"
#include "game/core/NrbfReader.h"
#include "game/core/NrbfWriter.h"
#include "game/core/SaveCodec.h"

using save_test::Bytes;
using save_test::Difference;
using save_test::ReadBytes;
using save_test::WriteBytes;

namespace {

// Saves one named scenario twice, by the mono program into theirs and by our codec into ours, so
// that each test can compare the files or let one side read the other's. The parameter is the
// scenario's name, which both sides have to know.
class MonoCrossCheck : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // A failed assertion in SetUp keeps the test body from running, so a missing compiler shows up
    // as this message and not as missing files.
    ASSERT_EQ(mono.BuildProblem(), "");
    scenario_ = SaveScenario::Build(GetParam());
    ASSERT_EQ(mono.Run({"write", GetParam(), theirs.Path().string()}), "");
    ourCar = codec.Encode(scenario_.data);
    ourHouse = codec.Encode(scenario_.houseData);
    WriteBytes(ours / "Car.bin", ourCar);
    WriteBytes(ours / "House.bin", ourHouse);
  }

  // Returns the error text in place of the dump, so a failed run fails the comparison and shows
  // its reason there.
  std::string MonoDump(const std::filesystem::path& file) {
    std::string text;
    std::string problem = mono.Dump(file, text);
    return problem.empty() ? text : problem;
  }

  const MonoReference& mono = MonoReference::Instance();
  SaveCodec codec;
  // Only a starting value; SetUp replaces it with the scenario under test.
  SaveScenario scenario_ = SaveScenario::Build("fresh");
  // Two folders, because both sides use the same file names.
  TempFolder theirs;
  TempFolder ours;
  Bytes ourCar;
  Bytes ourHouse;
};

// Difference gives an empty text for equal bytes, so a failure prints what it found.
TEST_P(MonoCrossCheck, OurFilesAreByteIdenticalToTheirs) {
  EXPECT_EQ(Difference(ourCar, ReadBytes(theirs / "Car.bin")), "");
  EXPECT_EQ(Difference(ourHouse, ReadBytes(theirs / "House.bin")), "");
}

TEST_P(MonoCrossCheck, WeReadEveryValueOfTheirFiles) {
  auto data = SaveCodec::DecodePlayData(ReadBytes(theirs / "Car.bin"));
  auto houseData = SaveCodec::DecodeHouseData(ReadBytes(theirs / "House.bin"));
  ASSERT_TRUE(data) << data.error;
  ASSERT_TRUE(houseData) << houseData.error;
  // Equality covers the list's capacity and change counter too.
  EXPECT_TRUE(*data.value == scenario_.data) << SaveScenario::Dump(*data.value);
  EXPECT_TRUE(*houseData.value == scenario_.houseData) << SaveScenario::Dump(*houseData.value);
}

// Both sides print the values as text in the same layout, so the dumps can be compared as strings.
TEST_P(MonoCrossCheck, TheyReadEveryValueOfOurFiles) {
  EXPECT_EQ(MonoDump(ours / "Car.bin"), SaveScenario::Dump(scenario_.data));
  EXPECT_EQ(MonoDump(ours / "House.bin"), SaveScenario::Dump(scenario_.houseData));
}

TEST_P(MonoCrossCheck, ReadingThenWritingGivesTheSameBytesOnBothSides) {
  for (const char* name : {"Car.bin", "House.bin"}) {
    Bytes their = ReadBytes(theirs / name);
    // This round trip stays at the level of records and never builds the game's own types, so it
    // tests the reader and writer apart from SaveCodec.
    auto graph = NrbfReader::Read(their);
    ASSERT_TRUE(graph) << graph.error;
    EXPECT_EQ(Difference(NrbfWriter::Write(*graph.value), their), "") << name;

    // Now the other way round: the mono program loads our file and saves it again under a new
    // name.
    ASSERT_EQ(mono.Run({"rewrite", (ours / name).string(), (ours / "rewritten").string()}), "");
    EXPECT_EQ(Difference(ReadBytes(ours / "rewritten"), ReadBytes(ours / name)), "") << name;
  }
  // The same trip once more through the typed codec, where a value lost between the records and
  // PlayData would change the bytes.
  auto data = SaveCodec::DecodePlayData(ReadBytes(theirs / "Car.bin"));
  ASSERT_TRUE(data) << data.error;
  EXPECT_EQ(Difference(codec.Encode(*data.value), ReadBytes(theirs / "Car.bin")), "");
}

INSTANTIATE_TEST_SUITE_P(Scenarios, MonoCrossCheck, ::testing::ValuesIn(SaveScenario::Names()),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // dashes are replaced. Two scenarios that differ only in dash against
                           // underscore would collide.
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// For files outside the scenario list: each test has the mono program write the kind it needs, or
// builds the file itself.
class MonoRecords : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(mono.BuildProblem(), ""); }
  const MonoReference& mono = MonoReference::Instance();
  TempFolder folder;
};

TEST_F(MonoRecords, ClearedListKeepsCapacityAndWritesItsSlotsAsOneNullRun) {
  ASSERT_EQ(mono.Run({"write", "cleared", folder.Path().string()}), "");
  Bytes car = ReadBytes(folder / "Car.bin");
  // The string array of the list: record 17, id 8, length 8, then a run of 8 nulls (13, 8).
  Bytes storage{17, 8, 0, 0, 0, 8, 0, 0, 0, 13, 8};
  // The numbers are little-endian, so 8, 0, 0, 0 is a 32-bit 8, while the run's length takes a
  // single byte. Finding the sequence anywhere in the file is enough.
  EXPECT_NE(std::search(car.begin(), car.end(), storage.begin(), storage.end()), car.end());
  auto data = SaveCodec::DecodePlayData(car);
  ASSERT_TRUE(data) << data.error;
  // An empty list still has to bring back its capacity and change counter, or writing it again
  // would give different bytes.
  EXPECT_EQ(data.value->DaysList().Count(), 0);
  EXPECT_EQ(data.value->DaysList().Capacity(), 8);
  EXPECT_EQ(data.value->DaysList().Version(), 6);
}

TEST_F(MonoRecords, OtherRecordKindsReadAndWriteBackByteForByte) {
  // Boxed primitives, every primitive type, rectangular and jagged arrays, shared strings.
  ASSERT_EQ(mono.Run({"write-misc", (folder / "misc.bin").string()}), "");
  Bytes misc = ReadBytes(folder / "misc.bin");
  auto graph = NrbfReader::Read(misc);
  ASSERT_TRUE(graph) << graph.error;
  // Equal bytes are the whole check here: a record kind that the reader dropped or the writer
  // altered would show up as a difference.
  EXPECT_EQ(Difference(NrbfWriter::Write(*graph.value), misc), "");
}

TEST_F(MonoRecords, ValueTypesWrittenInlineReadAndWriteBackByteForByte) {
  ASSERT_EQ(mono.Run({"write-struct", (folder / "struct.bin").string()}), "");
  Bytes bytes = ReadBytes(folder / "struct.bin");
  auto graph = NrbfReader::Read(bytes);
  ASSERT_TRUE(graph) << graph.error;
  // The member may only refer to its object, so Target looks that object up in the graph; null
  // means it was not found.
  const NrbfObject* at = graph.value->Target(*graph.value->Root().Member("at"));
  ASSERT_NE(at, nullptr);
  EXPECT_EQ(at->Member("y")->AsInt32(), -4);
  EXPECT_EQ(Difference(NrbfWriter::Write(*graph.value), bytes), "");
}

TEST_F(MonoRecords, TheyStopAtTheMessageEndOfAFileWithStaleBytesAfterIt) {
  // What a shorter save written over a longer one in place looks like.
  Bytes car = SaveCodec().Encode(SaveScenario::Build("fresh").data);
  Bytes stale = save_test::Corpus("edited-Car.bin");
  // Appends only the part of the longer file beyond our length: 900 bytes written over 1000 would
  // leave the last 100. The stale file must be at least as long as the new one for this range to
  // be valid.
  car.insert(car.end(), stale.begin() + static_cast<long>(car.size()), stale.end());
  WriteBytes(folder / "Car.bin", car);
  std::string text;
  ASSERT_EQ(mono.Dump(folder / "Car.bin", text), "");
  // Matching the dump of the fresh scenario shows that the tail changed none of the values.
  EXPECT_EQ(text, SaveScenario::Dump(SaveScenario::Build("fresh").data));
}

}  // namespace
