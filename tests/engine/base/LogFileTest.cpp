#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/LogFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

void Put(const fs::path& path, const std::string& text) {
  std::ofstream(path) << text;
}

// A data folder with a save in it, and something hostile where the log goes.
class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::path(::testing::TempDir()) / ("unpark-log-file-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "outside");
    Put(folder / "Car.bin", "the player's progress");
    Put(folder / "outside" / "precious", "someone else's file");
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path Log() const { return folder / "unpark.log"; }

  fs::path folder;
};

// Opening the log is run in a child with a deadline, so a hang fails instead of never ending.
int OpenInChild(const fs::path& path) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(10);
    LogFile file;
    const std::string problem = file.Open(path);
    if (problem.empty()) file.Write("a line of this run\n");
    ::_exit(problem.empty() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

TEST_F(LogFileTest, WhatStandsAtTheLogsNameIsNeverWrittenThroughNorWaitedOn) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::string message;
  };
  const fs::path car = folder / "Car.bin";
  const fs::path precious = folder / "outside" / "precious";
  const std::vector<Case> cases{
      {"a link to the save", [&](const fs::path& log) { fs::create_symlink("Car.bin", log); },
       "is a symbolic link"},
      {"a link outside", [&](const fs::path& log) { fs::create_symlink(precious, log); },
       "is a symbolic link"},
      {"a dangling link",
       [&](const fs::path& log) { fs::create_symlink(folder / "outside" / "new", log); },
       "is a symbolic link"},
      {"a hard link to the save", [&](const fs::path& log) { fs::create_hard_link(car, log); },
       "hard link"},
      {"a FIFO", [](const fs::path& log) { ASSERT_EQ(::mkfifo(log.c_str(), 0644), 0); },
       "is a FIFO"},
      {"a folder", [](const fs::path& log) { fs::create_directory(log); }, "is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Log());
    fs::remove_all(folder / "unpark.log.1");
    c.make(Log());
    const fs::file_status before = fs::symlink_status(Log());
    EXPECT_EQ(OpenInChild(Log()), 1) << "opened, or hung";
    LogFile file;
    const std::string problem = file.Open(Log());
    EXPECT_NE(problem.find(c.message), std::string::npos) << problem;
    EXPECT_NE(problem.find(Log().string()), std::string::npos) << problem;
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(fs::symlink_status(Log()).type(), before.type()) << "left as it was";
    EXPECT_FALSE(fs::exists(folder / "unpark.log.1"));
    EXPECT_FALSE(fs::exists(folder / "outside" / "new"));
    EXPECT_EQ(Contents(car), "the player's progress");
    EXPECT_EQ(Contents(precious), "someone else's file");
  }
}

TEST_F(LogFileTest, ThePreviousRunIsKeptBesideIt) {
  Put(Log(), "the run before last\n");
  LogFile first;
  ASSERT_EQ(first.Open(Log()), "");
  first.Write("the last run\n");
  first.Close();
  // A link where the kept log goes is replaced itself, never written through.
  EXPECT_EQ(Contents(folder / "unpark.log.1"), "the run before last\n");
  fs::remove(folder / "unpark.log.1");
  fs::create_symlink(folder / "outside" / "precious", folder / "unpark.log.1");
  LogFile second;
  ASSERT_EQ(second.Open(Log()), "");
  second.Write("this run\n");
  second.Close();
  EXPECT_EQ(Contents(Log()), "this run\n");
  EXPECT_FALSE(fs::is_symlink(folder / "unpark.log.1"));
  EXPECT_EQ(Contents(folder / "unpark.log.1"), "the last run\n");
  EXPECT_EQ(Contents(folder / "outside" / "precious"), "someone else's file");
}

// Where the previous log cannot be moved aside (a folder holds the kept log's name), this run's
// log replaces it rather than growing run after run.
TEST_F(LogFileTest, ALogThatCannotBeKeptIsReplaced) {
  Put(Log(), "an old run\n");
  fs::create_directory(folder / "unpark.log.1");
  LogFile file;
  ASSERT_EQ(file.Open(Log()), "");
  file.Write("this run\n");
  file.Close();
  EXPECT_EQ(Contents(Log()), "this run\n");
}

TEST_F(LogFileTest, ARunWritesAtMostItsBoundAndSaysWhereItStopped) {
  LogFile file;
  ASSERT_EQ(file.Open(Log()), "");
  const std::string line = std::string(99, 'x') + "\n";
  const std::uintmax_t lines = LogFile::kMaxBytes / line.size() + 10;
  for (std::uintmax_t i = 0; i < lines; ++i) file.Write(line);
  file.Close();
  const std::uintmax_t size = fs::file_size(Log());
  EXPECT_LE(size, LogFile::kMaxBytes + 200);
  EXPECT_GE(size, LogFile::kMaxBytes - line.size());
  const std::string text = Contents(Log());
  EXPECT_NE(text.find("the log stops here", text.size() - 200), std::string::npos);
}

// The game's log goes through the same file: a link to the save named like the log leaves the
// save as it was, and logging goes on.
TEST_F(LogFileTest, TheGamesLogLeavesALinkedSaveAlone) {
  fs::create_symlink("Car.bin", Log());
  LogCapture capture;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(Log::OpenFile(Log().string()));
  const std::string said = ::testing::internal::GetCapturedStderr();
  Log::Info("still logged");
  Log::OpenFile("");
  EXPECT_NE(said.find("is a symbolic link"), std::string::npos) << said;
  EXPECT_TRUE(capture.Contains("still logged"));
  EXPECT_EQ(Contents(folder / "Car.bin"), "the player's progress");
}

}  // namespace
}  // namespace engine
