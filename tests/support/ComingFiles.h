#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ResourceArrivals.h"

namespace testing_support {

// Resource files a test says are still on their way, as a browser fetching them behind the
// first frame would; the test erases a file from `coming` when it "lands".
class ComingFiles : public engine::ResourceArrivals {
 public:
  explicit ComingFiles(std::set<std::string> files = {}) : coming(std::move(files)) {}

  bool Coming(std::string_view prefix) const override {
    for (const std::string& file : coming)
      if (file.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
  }
  void Hurry(std::string_view prefix) override { hurried.emplace_back(prefix); }

  std::set<std::string> coming;
  std::vector<std::string> hurried;
};

}  // namespace testing_support
