#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "levels/GeneratedLevel.h"

namespace levels {

// unpark-levels campaign --out DIR [--overwrite] [--from N] [--to N]: draws the game's
// levels 1 to 105 (the teaching levels as drawn, the rest from the campaign plan and its
// seeds), proves each and writes N.png. The same program always writes the same images.
class CampaignCommand {
 public:
  static int Run(const std::vector<std::string>& words);

 private:
  static std::optional<GeneratedLevel> Teaching(int number);
  // Levels first to last, drawn side by side on all cores; a level that could not be made
  // is left empty.
  static std::vector<std::optional<GeneratedLevel>> DrawAll(int first, int last);
  // The level from the first of its seeds (from `firstSeed` on) that gives a level unlike
  // those `seen`.
  static std::optional<GeneratedLevel> Generated(int number, const std::set<std::string>& seen,
                                                 int firstSeed);
};

}  // namespace levels
