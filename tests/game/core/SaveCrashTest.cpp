// A crash or power loss in the middle of saving must never leave a save file that fails to read:
// a child process saves in a loop and is killed at random moments, a few hundred times.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "TempFolder.h"
#include "game/core/SaveStore.h"

namespace {

SaveStore QuietStore(const std::filesystem::path& folder, std::vector<std::string>* problems) {
  return SaveStore(folder, [problems](SaveStore::LogLevel level, const std::string& line) {
    if (problems != nullptr && level != SaveStore::LogLevel::Info) problems->push_back(line);
  });
}

// The child: load, say so, then save one change after another until killed. Each round changes
// the files' lengths too, so a torn write could not pass for a whole one.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder, int readyPipe) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  SaveStore store = QuietStore(folder, nullptr);
  PlayData data;
  HouseData houseData;
  store.LoadData(data, houseData);
  char ready = 1;
  if (::write(readyPipe, &ready, 1) != 1) ::_exit(2);
  for (int round = 0; round < 1000000; ++round) {
    if (data.DaysList().Count() > 20) data.DaysList().Clear();
    data.DaysList().Add(std::to_string(round % 12 + 1) + "/" + std::to_string(round % 28 + 1));
    houseData.hDatas[static_cast<std::size_t>(round % 4)].lastTime = std::to_string(round);
    data.Level(data.Level() + 1);
    store.SaveData(data, houseData);
  }
  ::_exit(0);
}

// How long one save takes here, so the kills spread over the next few saves however fast the
// disk is today.
std::chrono::microseconds TimeOfOneSave(const std::filesystem::path& folder) {
  SaveStore store = QuietStore(folder, nullptr);
  PlayData data;
  HouseData houseData;
  store.LoadData(data, houseData);
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) store.SaveData(data, houseData);
  auto each = (std::chrono::steady_clock::now() - start) / 5;
  return std::chrono::duration_cast<std::chrono::microseconds>(each) + std::chrono::microseconds(1);
}

TEST(SaveCrash, KillingASaveLoopAtRandomMomentsNeverLeavesAnUnreadableFile) {
  TempFolder folder;
  std::mt19937 random(20250102);
  auto window = 4 * TimeOfOneSave(folder.Path()).count();
  int lastLevel = 1;
  for (int round = 0; round < 300; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      SaveUntilKilled(folder.Path(), ready[1]);
    }
    ::close(ready[1]);
    char byte = 0;
    ssize_t got = ::read(ready[0], &byte, 1);
    ::close(ready[0]);
    // Kill somewhere within the next few saves.
    ::usleep(static_cast<useconds_t>(random() % static_cast<unsigned>(window)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(got, 1) << "round " << round << ": the child stopped before its first save";

    std::vector<std::string> problems;
    PlayData data;
    HouseData houseData;
    QuietStore(folder.Path(), &problems).LoadData(data, houseData);
    ASSERT_TRUE(problems.empty()) << "round " << round << ": " << problems.front();
    ASSERT_GE(data.Level(), lastLevel) << "round " << round << ": progress went backwards";
    lastLevel = data.Level();
  }
  EXPECT_GT(lastLevel, 1) << "no child ever finished a save, so none was killed between saves";
}

}  // namespace
