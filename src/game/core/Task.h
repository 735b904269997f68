#pragma once

#include <string>

// One of the three daily tasks of the saved progress.
class Task {
 public:
  Task(std::string n, int p, int t, int c, bool f);
  // Game code reaches the saved objects by reference; a copy would silently take changes away
  // from what is saved, so there are none.
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  Task(Task&&) = default;
  Task& operator=(Task&&) = default;

  std::string name;  // the text shown for the task
  int progress;      // count reached today
  int target;        // count that completes the task
  int coin;          // coins paid when the reward is taken
  bool isGet;        // reward taken today

  bool operator==(const Task&) const = default;
};
