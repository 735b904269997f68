// Loading and saving the two files: first run, missing and unreadable files, failed saves.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "SaveScenario.h"
#include "SaveTestFiles.h"
#include "TempFolder.h"
#include "game/core/SaveCodec.h"
#include "game/core/SaveStore.h"

using save_test::Bytes;
using save_test::Corpus;
using save_test::Difference;
using save_test::FileNames;
using save_test::ReadBytes;
using save_test::WriteBytes;

namespace {

using Names = std::vector<std::string>;

// 2025-01-02 03:04:05 UTC, the stamp of every file kept aside in these tests.
constexpr const char* kStamp = "20250102T030405Z";
// This is the same instant as kStamp, and the two must change together: 1735776000 is midnight on
// 2 January 2025 UTC, and the remaining 11045 seconds are 03:04:05.
const auto kNow = std::chrono::system_clock::from_time_t(1735787045);

// Each test gets its own temporary folder and works on real files in it. The log lines that a
// store writes are collected here, so a test can check what was reported as well as what is on
// disk.
class SaveStoreTest : public ::testing::Test {
 protected:
  // The log callback captures this fixture, so a store must not outlive the test. Every line goes
  // to log, but only those above Info go to problems, which lets a test demand that a normal run
  // reports none. The fixed clock makes the names of files kept aside predictable.
  SaveStore Store(const std::filesystem::path& path) {
    SaveStore store(path, [this](SaveStore::LogLevel level, const std::string& line) {
      log.push_back(line);
      if (level != SaveStore::LogLevel::Info) problems.push_back(line);
    });
    store.SetClock([] { return kNow; });
    return store;
  }
  // Each call makes a new store, so what a second load sees comes from the folder and not from an
  // earlier store's memory.
  void Load() { Store(folder.Path()).LoadData(data, houseData); }
  void Put(const std::string& name, const Bytes& bytes) { WriteBytes(folder / name, bytes); }
  Bytes File(const std::string& name) { return ReadBytes(folder / name); }
  std::string Problems() const {
    std::string all;
    for (const auto& line : problems) all += line + "\n";
    return all;
  }

  TempFolder folder;
  PlayData data;
  HouseData houseData;
  std::vector<std::string> log;
  std::vector<std::string> problems;
};

TEST_F(SaveStoreTest, FirstRunWritesFreshFiles) {
  // A value that isn't fresh is set first, to show that loading replaces what the caller's object
  // held. Without it, the level check below would pass even if LoadData left the object alone.
  data.Level(50);
  Load();
  EXPECT_EQ(FileNames(folder.Path()), (Names{"Car.bin", "House.bin"}));
  EXPECT_EQ(Difference(File("Car.bin"), Corpus("fresh-Car.bin")), "");
  EXPECT_EQ(Difference(File("House.bin"), Corpus("fresh-House.bin")), "");
  EXPECT_EQ(data.Level(), 1);
  EXPECT_TRUE(data.Cars()[0] && data.House()[0]);
  EXPECT_EQ(data.NowCar(), 0);
  EXPECT_EQ(data.NowHouse(), 0);
  EXPECT_TRUE(data.IsSound());
  EXPECT_FALSE(data.IsShock());
  EXPECT_EQ(Problems(), "");
}

// Two levels are missing here, so creating just the last folder would not be enough.
TEST_F(SaveStoreTest, TheDataFolderIsCreatedWhenMissing) {
  Store(folder / "new/unpark").LoadData(data, houseData);
  EXPECT_EQ(FileNames(folder / "new/unpark"), (Names{"Car.bin", "House.bin"}));
}

// The two files are not treated alike: without Car.bin the houses are reset too, while a missing
// House.bin resets only the houses. The old houses are moved aside, not deleted, and the one
// problem line must name both the reason and the new path.
TEST_F(SaveStoreTest, WithoutCarBinAnExistingHouseBinIsKeptAsideAndBothStartFresh) {
  Put("House.bin", Corpus("edited-House.bin"));
  Load();
  std::string kept = std::string("House.bin.bad-") + kStamp;
  EXPECT_EQ(FileNames(folder.Path()), (Names{"Car.bin", "House.bin", kept}));
  EXPECT_EQ(File(kept), Corpus("edited-House.bin"));
  EXPECT_EQ(File("House.bin"), Corpus("fresh-House.bin"));
  EXPECT_TRUE(houseData == HouseData());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("Car.bin is missing"), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find((folder / kept).string()), std::string::npos) << problems[0];
}

// The byte comparison of Car.bin shows that a good file is left as it was while the missing one is
// written.
TEST_F(SaveStoreTest, WithoutHouseBinTheHousesStartFreshAndProgressIsKept) {
  Put("Car.bin", Corpus("edited-Car.bin"));
  Load();
  EXPECT_TRUE(data == SaveScenario::Build("edited").data);
  EXPECT_EQ(File("Car.bin"), Corpus("edited-Car.bin"));
  EXPECT_EQ(File("House.bin"), Corpus("fresh-House.bin"));
  EXPECT_NE(Problems().find("House.bin is missing"), std::string::npos) << Problems();
}

TEST_F(SaveStoreTest, AnUnreadableCarBinIsKeptAsideAndTheHousesAreKept) {
  Bytes edited = Corpus("edited-Car.bin");
  // The fixed seed gives the same noise on every run. The first byte is then set to a nonzero
  // value, because a .NET binary stream opens with a zero byte and chance must not make the noise
  // look like one.
  std::mt19937 random(7);
  Bytes noise(300);
  for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
  noise[0] = 0x42;
  struct Case {
    const char* what;
    Bytes bytes;
    const char* why;
  };
  // The cases fail at different depths: at the first byte, partway through, before anything is
  // read, and after a full read that yields the wrong class. Each must give its own reason in the
  // log.
  const std::vector<Case> cases{
      {"random bytes", noise, "not a serialized .NET object stream"},
      {"cut in half", Bytes(edited.begin(), edited.begin() + static_cast<long>(edited.size() / 2)),
       "the data ends"},
      {"empty", {}, "the data ends before the stream header"},
      {"a house file", Corpus("edited-House.bin"),
       "the root object is class HouseData, not PlayData"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has its own folder, so the fixed stamp can't clash with a file kept by the case
    // before. The problems list belongs to the fixture and has to be cleared by hand.
    TempFolder place;
    WriteBytes(place / "Car.bin", c.bytes);
    WriteBytes(place / "House.bin", Corpus("edited-House.bin"));
    problems.clear();
    Store(place.Path()).LoadData(data, houseData);

    std::string kept = std::string("Car.bin.bad-") + kStamp;
    EXPECT_EQ(FileNames(place.Path()), (Names{"Car.bin", kept, "House.bin"}));
    EXPECT_EQ(ReadBytes(place / kept), c.bytes) << "the bad file is kept as it was";
    EXPECT_EQ(ReadBytes(place / "Car.bin"), Corpus("fresh-Car.bin"));
    EXPECT_TRUE(data == PlayData());
    EXPECT_TRUE(houseData == SaveScenario::Build("edited").houseData);
    ASSERT_EQ(problems.size(), 1u);
    const std::string& line = problems[0];
    EXPECT_NE(line.find((place / "Car.bin").string() + ": it cannot be read"), std::string::npos)
        << line;
    EXPECT_NE(line.find(c.why), std::string::npos) << line;
    EXPECT_NE(line.find("kept it as " + (place / kept).string()), std::string::npos) << line;
  }
}

// The file put in place of House.bin is a readable stream, so it can be refused only for the class
// of its root object.
TEST_F(SaveStoreTest, AnUnreadableHouseBinIsKeptAsideAndProgressIsKept) {
  Put("Car.bin", Corpus("edited-Car.bin"));
  Put("House.bin", Corpus("edited-Car.bin"));
  Load();
  EXPECT_TRUE(data == SaveScenario::Build("edited").data);
  EXPECT_TRUE(houseData == HouseData());
  EXPECT_EQ(File(std::string("House.bin.bad-") + kStamp), Corpus("edited-Car.bin"));
  EXPECT_NE(Problems().find("the root object is class PlayData, not HouseData"), std::string::npos)
      << Problems();
}

// The clock stands still, so both bad files ask for the same name. The second must get the suffix
// "-2"; reusing the name would lose the first copy.
TEST_F(SaveStoreTest, BadCopiesFromTheSameSecondDoNotOverwriteEachOther) {
  Put("Car.bin", {1, 2, 3});
  Load();
  Put("Car.bin", {4, 5, 6});
  Load();
  EXPECT_EQ(File(std::string("Car.bin.bad-") + kStamp), (Bytes{1, 2, 3}));
  EXPECT_EQ(File(std::string("Car.bin.bad-") + kStamp + "-2"), (Bytes{4, 5, 6}));
}

TEST_F(SaveStoreTest, FilesWrittenInPlaceWithStaleBytesAfterTheMessageStillLoad) {
  // A shorter save written over a longer one without truncating, as older savers did.
  Bytes car = Corpus("fresh-Car.bin");
  Bytes longer = Corpus("edited-Car.bin");
  // Appends the longer file's tail from the offset where the fresh one ends, which gives a file of
  // the longer one's length. This needs the edited save to be at least as long as the fresh one.
  car.insert(car.end(), longer.begin() + static_cast<long>(car.size()), longer.end());
  Put("Car.bin", car);
  Put("House.bin", Corpus("fresh-House.bin"));
  Load();
  EXPECT_TRUE(data == PlayData());
  EXPECT_EQ(Problems(), "");
}

// The first load puts fresh files in the folder, so the save has something to replace. The exact
// folder listing would reveal a leftover temporary or commit record.
TEST_F(SaveStoreTest, SavingReplacesBothFilesAndLeavesNothingElse) {
  Load();
  SaveScenario edited = SaveScenario::Build("edited");
  ASSERT_TRUE(Store(folder.Path()).SaveData(edited.data, edited.houseData));
  EXPECT_EQ(FileNames(folder.Path()), (Names{"Car.bin", "House.bin"}));
  EXPECT_EQ(File("Car.bin"), Corpus("edited-Car.bin"));
  EXPECT_EQ(File("House.bin"), Corpus("edited-House.bin"));
}

TEST_F(SaveStoreTest, AFailedSaveChangesNeitherFile) {
  SaveStore store = Store(folder.Path());
  // The load comes before the save is blocked, so both fresh files exist and can be compared
  // afterwards.
  store.LoadData(data, houseData);
  SaveScenario edited = SaveScenario::Build("edited");
  // A folder where the commit record should go makes the save fail after both temporaries
  // are written.
  std::filesystem::create_directory(folder / "save.commit");
  EXPECT_FALSE(store.SaveData(edited.data, edited.houseData));
  EXPECT_EQ(File("Car.bin"), Corpus("fresh-Car.bin"));
  EXPECT_EQ(File("House.bin"), Corpus("fresh-House.bin"));
  EXPECT_EQ(FileNames(folder.Path()), (Names{"Car.bin", "House.bin", "save.commit"}))
      << "the temporaries are removed";
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("could not save progress: cannot write " +
                             (folder / "save.commit").string()),
            std::string::npos)
      << problems[0];
  EXPECT_NE(store.LastSaveProblem(), "");
}

// An empty path means there is no folder. Loading still resets the data, so the 5 coins are gone,
// and saving returns false instead of pretending to succeed.
TEST_F(SaveStoreTest, WithoutAFolderProgressStaysInMemoryAndTheLogSaysSo) {
  SaveStore store = Store({});
  data.Coin(5);
  store.LoadData(data, houseData);
  EXPECT_TRUE(data == PlayData());
  EXPECT_FALSE(store.SaveData(data, houseData));
  EXPECT_NE(Problems().find("no data folder"), std::string::npos);
}

}  // namespace
