#pragma once

#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <string>

// Runs work in a child process, so a test can survive what the work does (hang, crash, drop its
// privileges, run out of room) and see how it ended. A child still running at the deadline is
// killed: a hang shows as a failure, never as a test that does not end.
namespace save_test {

struct ChildEnd {
  static constexpr int kTimedOut = -1;
  // The exit status, kTimedOut, or -(100 + signal) when a signal ended it.
  int status = kTimedOut;
  std::string output;      // standard output and error together, for commands
  long peakKilobytes = 0;  // the child's peak resident memory
};

ChildEnd RunInChild(const std::function<int()>& work, std::chrono::seconds deadline);
// `sh -c command`, with its output.
ChildEnd RunCommand(const std::string& command, std::chrono::seconds deadline);

}  // namespace save_test
