/*
 * Forks a child, then watches its output and its exit until a deadline, after which it is killed.
 * The two entry points differ in what the child runs and whether a pipe carries its output. Both
 * end in Wait, which reaps the child and closes the pipe on either way out.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace save_test {
namespace {

ChildEnd Wait(pid_t child, int output, std::chrono::seconds deadline) {
  ChildEnd end;
  auto until = std::chrono::steady_clock::now() + deadline;
  bool open = output >= 0;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    if (open) {
      pollfd poller{output, POLLIN, 0};
      // Waiting at most 100 ms lets the exit be noticed even while another process holds the pipe
      // open.
      if (::poll(&poller, 1, static_cast<int>(std::min<long>(left.count(), 100))) > 0) {
        char buffer[4096];
        ssize_t got = ::read(output, buffer, sizeof buffer);
        if (got > 0) end.output.append(buffer, static_cast<std::size_t>(got));
        if (got <= 0) open = false;
        // Output is drained before the exit is looked for, since a child blocked on a full pipe
        // cannot end.
        continue;
      }
    } else {
      ::usleep(2000);
    }
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) {
      // Exit code 3 gives 3, while signal 9 gives -109, well apart from kTimedOut.
      end.status = WIFEXITED(status) ? WEXITSTATUS(status) : -(100 + WTERMSIG(status));
      if (output >= 0) ::close(output);
      return end;
    }
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  if (output >= 0) ::close(output);
  end.status = ChildEnd::kTimedOut;
  return end;
}

}  // namespace

ChildEnd RunInChild(const std::function<int()>& work, std::chrono::seconds deadline) {
  pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  // _exit skips the exit handlers and stdio buffers copied from the parent; only the low 8 bits of
  // the result arrive.
  if (child == 0) ::_exit(work());
  return Wait(child, -1, deadline);
}

ChildEnd RunCommand(const std::string& command, std::chrono::seconds deadline) {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("pipe failed");
  pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    ::dup2(pipe[1], 1);
    ::dup2(pipe[1], 2);
    ::close(pipe[0]);
    ::close(pipe[1]);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipe[1]);
  return Wait(child, pipe[0], deadline);
}

}  // namespace save_test
