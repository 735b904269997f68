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
      // 4: lengths two to five, both ways round: the long car on top leaves either way, the
      // small one below clears the way of the car beside it, the middle car goes up or down.
      {"#.......#", "..DDDDD..", "..DDDDD..", "...CC....", "...CC....", "...CC....", "...CC....",
       "#BBB.AA..", "#BBB.AA.."},
      // 5: fences: the top car can only go down, all the way, the right car only up and the
      // long car only right; the small car below makes way first.
      {"...##...", "...DD...", "...DD...", "........", "#BBBB.CC", "#BBBB.CC", "......CC",
       "..AA..##", "..AA....", "#......#"},
      // 6: the pedestrian. The first two cars leave clear of her, one after the other; the
      // last one can only go right, across the end of her walk, so it waits until she has
      // turned back.
      {"#......#", "...AAAA.", "...AAAA.", "....*...", "....*...", "....*BB.", "#CCC*BB.",
       "#CCC*BB.", "........", "#....##."},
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
