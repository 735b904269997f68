#pragma once

#include <deque>
#include <string>

// The monkey's last actions, each with the frame and game time it began at, for the report
// of a broken invariant.
class MonkeyJournal {
 public:
  static constexpr size_t kKept = 30;

  void Note(long frame, double time, const std::string& action);
  // One line per action, oldest first.
  std::string Lines() const;
  long Count() const { return count_; }

 private:
  std::deque<std::string> last_;
  long count_ = 0;
};
