#pragma once

#include <optional>
#include <string>
#include <vector>

// The saved state of one house.
class HData {
 public:
  // `o` side items, none bought; no stamp yet.
  HData(int h, int t, int o);
  // Game code reaches the saved objects by reference; a copy would silently take changes away
  // from what is saved, so there are none.
  HData(const HData&) = delete;
  HData& operator=(const HData&) = delete;
  HData(HData&&) = default;
  HData& operator=(HData&&) = default;

  int houseLevelNum;                    // house stage built; -1 nothing built
  int houseTwoNum;                      // last annex stage bought; -1 none
  std::vector<bool> otherNum;           // one flag per side item: bought
  std::optional<std::string> lastTime;  // day/hour/minute of the first build or last collection

  bool operator==(const HData&) const = default;
};
