#pragma once

#include <vector>

#include "solver/Cell.h"
#include "solver/Lot.h"
#include "solver/Result.h"
#include "solver/RgbaImage.h"

namespace solver {

// Turns a level image into a lot, reading it the way the game does: columns from the right
// to the left, each from the bottom up; a car's number is the order in which its colour is
// first met. Where the game would silently build something broken (a car that is not one
// 2-wide block, a lot narrower than its image, a path she cannot walk), this says why.
class LotDecoder {
 public:
  static constexpr int kMinCarLength = 2;
  static constexpr int kMaxCarLength = 5;
  // Positions along an axis are packed into a few bits per car by the solver.
  static constexpr int kMaxLotSide = 64;

  static Result<Lot> Decode(const RgbaImage& image);
  static Result<Lot> Load(const std::string& pngPath);

 private:
  struct ColourCells {
    Rgba colour;
    std::vector<Cell> cells;
  };
  struct Scan {
    std::vector<ColourCells> cars;  // in colour-index order
    std::vector<Cell> white;
    std::vector<Cell> red;
    int xMax = -1;
    int yMax = -1;
    bool inFirstColumn = false;
    bool inFirstRow = false;
  };

  static Scan ScanImage(const RgbaImage& image);
  static std::string SizeProblem(const Scan& scan, const RgbaImage& image);
  static Result<LotCar> CarFromCells(int index, const ColourCells& car);
};

}  // namespace solver
