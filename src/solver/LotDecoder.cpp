#include "solver/LotDecoder.h"

#include <algorithm>
#include <string>

#include "solver/WalkPathTracer.h"

namespace solver {

namespace {

std::string Describe(int index, const Rgba& colour) {
  return "car " + std::to_string(index) + " (colour " + colour.Hex() + ")";
}

}  // namespace

Result<Lot> LotDecoder::Load(const std::string& pngPath) {
  auto image = RgbaImage::LoadPng(pngPath, kMaxLotSide);
  if (!image) return Result<Lot>::Fail(image.error());
  auto lot = Decode(image.value());
  if (!lot) return Result<Lot>::Fail(pngPath + ": " + lot.error());
  return lot;
}

Result<Lot> LotDecoder::Decode(const RgbaImage& image) {
  const Scan scan = ScanImage(image);
  if (std::string problem = SizeProblem(scan, image); !problem.empty()) {
    return Result<Lot>::Fail(problem);
  }
  Lot lot(scan.xMax + 1, scan.yMax + 1);
  for (const Cell& cell : scan.white) lot.SetKind(cell, CellKind::Wall);
  for (const Cell& cell : scan.red) lot.SetKind(cell, CellKind::Walk);
  for (size_t index = 0; index < scan.cars.size(); ++index) {
    auto car = CarFromCells(static_cast<int>(index), scan.cars[index]);
    if (!car) return Result<Lot>::Fail(car.error());
    lot.AddCar(car.value());
  }
  auto path = WalkPathTracer::Trace(scan.red);
  if (!path) return Result<Lot>::Fail(path.error());
  lot.SetWalkPath(std::move(path).value());
  return Result<Lot>::Ok(std::move(lot));
}

LotDecoder::Scan LotDecoder::ScanImage(const RgbaImage& image) {
  Scan scan;
  for (int x = image.Width() - 1; x >= 0; --x) {
    for (int y = 0; y < image.Height(); ++y) {
      const Rgba colour = image.At({x, y});
      if (colour.IsBlack()) continue;
      scan.xMax = std::max(scan.xMax, x);
      scan.yMax = std::max(scan.yMax, y);
      scan.inFirstColumn |= x == 0;
      scan.inFirstRow |= y == 0;
      if (colour.IsWhite()) {
        scan.white.push_back({x, y});
      } else if (colour.IsRed()) {
        scan.red.push_back({x, y});
      } else {
        auto known = std::find_if(scan.cars.begin(), scan.cars.end(),
                                  [&](const ColourCells& car) { return car.colour == colour; });
        if (known == scan.cars.end()) known = scan.cars.insert(scan.cars.end(), {colour, {}});
        known->cells.push_back({x, y});
      }
    }
  }
  return scan;
}

// The game measures the lot from the non-black cells alone, so an image whose outer column
// or row is all black would be played as a smaller lot than it looks.
std::string LotDecoder::SizeProblem(const Scan& scan, const RgbaImage& image) {
  if (scan.xMax < 0) return "the image has no non-black cell, so there is no lot";
  const std::string size = std::to_string(image.Width()) + " x " + std::to_string(image.Height());
  if (image.Width() > kMaxLotSide || image.Height() > kMaxLotSide) {
    return "the image is " + size + " cells; a lot is at most " + std::to_string(kMaxLotSide) +
           " cells on a side";
  }
  const auto missing = [&](const std::string& where) {
    return "no non-black cell in " + where + " of the " + size +
           " image; mark every edge so the lot measures the image's size";
  };
  if (scan.xMax != image.Width() - 1) return missing("the last column");
  if (scan.yMax != image.Height() - 1) return missing("the top row");
  if (!scan.inFirstColumn) return missing("column 0");
  if (!scan.inFirstRow) return missing("the bottom row");
  return {};
}

Result<LotCar> LotDecoder::CarFromCells(int index, const ColourCells& car) {
  int minX = car.cells[0].x, maxX = minX, minY = car.cells[0].y, maxY = minY;
  for (const Cell& cell : car.cells) {
    minX = std::min(minX, cell.x);
    maxX = std::max(maxX, cell.x);
    minY = std::min(minY, cell.y);
    maxY = std::max(maxY, cell.y);
  }
  const int columns = maxX - minX + 1;
  const int rows = maxY - minY + 1;
  const int count = static_cast<int>(car.cells.size());
  // The game takes a car's axis from how many columns it spans (fewer than 3: along y) and
  // its length from half its cell count, so only a full 2-wide block means what it shows.
  const bool alongY = columns < 3;
  const int width = alongY ? columns : rows;
  const int length = alongY ? rows : columns;
  if (width != LotCar::kWidth || count != columns * rows) {
    return Result<LotCar>::Fail(Describe(index, car.colour) + ": its " + std::to_string(count) +
                                " cells are not one block 2 cells wide");
  }
  if (length < kMinCarLength || length > kMaxCarLength) {
    return Result<LotCar>::Fail(Describe(index, car.colour) + " is " + std::to_string(length) +
                                " cells long; cars are " + std::to_string(kMinCarLength) + " to " +
                                std::to_string(kMaxCarLength) + " cells long");
  }
  LotCar result;
  result.axis = alongY ? Axis::Z : Axis::X;
  result.length = length;
  result.lane = alongY ? minX : minY;
  result.start = alongY ? minY : minX;
  result.colour = car.colour;
  return Result<LotCar>::Ok(result);
}

}  // namespace solver
