#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Restores the process-wide log settings a test changes.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    echo_ = Log::EchoToStderr();
    level_ = Log::StderrLevel();
    Log::SetEchoToStderr(true);
  }
  void TearDown() override {
    Log::OpenFile("");
    Log::SetEchoToStderr(echo_);
    Log::SetStderrLevel(level_);
  }

  static std::string Printed(LogLevel least) {
    Log::SetStderrLevel(least);
    ::testing::internal::CaptureStderr();
    Log::Info("HomePage>>Enter");
    Log::Warning("no sound");
    Log::Error("cannot start");
    return ::testing::internal::GetCapturedStderr();
  }

 private:
  bool echo_ = true;
  LogLevel level_ = LogLevel::Warning;
};

TEST_F(LogTest, TerminalShowsWarningsAndErrorsUnlessVerbose) {
  EXPECT_EQ(Printed(LogLevel::Warning), "warning: no sound\nerror: cannot start\n");
  EXPECT_EQ(Printed(LogLevel::Info), "HomePage>>Enter\nwarning: no sound\nerror: cannot start\n");
}

TEST_F(LogTest, CapturesAndTheFileKeepEveryLine) {
  const auto file = std::filesystem::path(::testing::TempDir()) / "unpark-log-test.log";
  {
    std::ofstream stale(file);
    stale << "the previous run\n";
  }
  LogCapture capture;
  ASSERT_TRUE(Log::OpenFile(file.string()));
  Log::SetEchoToStderr(false);
  Log::Info("11     skinIndex");
  Log::Warning("no sound");
  Log::OpenFile("");

  EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"11     skinIndex", "no sound"}));
  std::stringstream written;
  written << std::ifstream(file).rdbuf();
  EXPECT_EQ(written.str(), "11     skinIndex\nwarning: no sound\n");
  std::filesystem::remove(file);
}

TEST_F(LogTest, AnUnwritableFileIsRefusedAndLoggingGoesOn) {
  LogCapture capture;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(Log::OpenFile("/nonexistent-folder/unpark.log"));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("/nonexistent-folder/unpark.log"), std::string::npos) << said;
  Log::Info("still logged");
  EXPECT_TRUE(capture.Contains("still logged"));
}

}  // namespace
}  // namespace engine
