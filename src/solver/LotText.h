#pragma once

#include <string>
#include <vector>

#include "solver/Lot.h"
#include "solver/LotState.h"
#include "solver/Result.h"
#include "solver/RgbaImage.h"

namespace solver {

// Lots drawn as text, one string per image row from the TOP row down, as the picture looks:
//   '.' empty   '#' wall (fence or obstacle)   '*' the pedestrian's path
//   any other character: a car; all cells with the same character are one car.
// Handy for hand-made lots in tests and for the teaching levels, and for printing a state.
class LotText {
 public:
  // The level image such text draws; each car character gets its own colour.
  static Result<RgbaImage> ToImage(const std::vector<std::string>& rows);
  // The lot exactly as the game would read the image drawn from the text.
  static Result<Lot> Parse(const std::vector<std::string>& rows);
  static Rgba ColourOf(char carCharacter);
  // The car's number (colour index) in a lot parsed from text, or -1.
  static int CarIndexOf(const Lot& lot, char carCharacter);

  // The state drawn with car 0 as 'A', 1 as 'B' and so on (then lower case, then digits).
  static std::vector<std::string> Format(const Lot& lot, const LotState& state);
  static char CarLetter(int car);
};

}  // namespace solver
