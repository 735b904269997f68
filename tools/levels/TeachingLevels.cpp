#include "levels/TeachingLevels.h"

namespace levels {

namespace {

const std::vector<std::vector<std::string>>& Drawings() {
  static const std::vector<std::vector<std::string>> drawings{
      // 1: one car, either way out.
      {"#....#", "......", "......", "..AA..", "..AA..", "......", "......", "#....#"},
      // 2: the fence keeps the car from going up, the car below has to go first.
      {"#.##.#", "..BB..", "..BB..", "......", "......", ".AAA..", ".AAA..", "#....#"},
      // 3: a chain: the bottom car frees the middle one, which frees the one on the right.
      {"#.##...#", "..BBCCC#", "..BBCCC#", "........", "........", "........", ".AAA....",
       ".AAA....", "#......#"},
      // 4: lengths two to five, both ways round.
      {"..##...", "..EE...", "..EE...", ".......", "#CCCC..", ".CCCCBB", ".....BB", "AAAAABB",
       "AAAAA.."},
      // 5: fences: the top car can only go down, all the way, the right car only up and the
      // long car only right; the small car below makes way first.
      {"...##...", "...DD...", "...DD...", "........", "#BBBB.CC", "#BBBB.CC", "......CC",
       "..AA..##", "..AA....", "#......#"},
  };
  return drawings;
}

}  // namespace

int TeachingLevels::Count() {
  return static_cast<int>(Drawings().size());
}

const std::vector<std::string>& TeachingLevels::Drawing(int number) {
  return Drawings()[number - 1];
}

}  // namespace levels
