/*
 * Paints a square image tiled edge to edge with coloured squares, one per car, and saves it as a
 * PNG at the single path given. Run checks the words first, then that the path is free, and only
 * then paints and saves. It returns 2 for wrong usage and 1 for a taken path or a failed save.
 */
#include "levels/CrowdCommand.h"

#include <filesystem>
#include <iostream>

#include "levels/Arguments.h"
#include "solver/LotCar.h"
#include "solver/LotDecoder.h"
#include "solver/RgbaImage.h"

namespace levels {

namespace {

constexpr int kSide = solver::LotDecoder::kMaxLotSide;
constexpr int kCarSide = solver::LotCar::kWidth;
constexpr int kCarsPerSide = kSide / kCarSide;

// A colour of its own for each car, far from black, white and red.
solver::Rgba CarColour(int column, int row) {
  // Indices stop at 31, so the largest channel is 16 + 31 * 7 = 233 and the cast to a byte never
  // wraps.
  return {static_cast<uint8_t>(16 + column * 7), static_cast<uint8_t>(16 + row * 7), 128, 255};
}

solver::RgbaImage CrowdedLot() {
  solver::RgbaImage image(kSide, kSide);
  for (int column = 0; column < kCarsPerSide; ++column) {
    for (int row = 0; row < kCarsPerSide; ++row) {
      for (int dx = 0; dx < kCarSide; ++dx) {
        for (int dy = 0; dy < kCarSide; ++dy) {
          image.Set({column * kCarSide + dx, row * kCarSide + dy}, CarColour(column, row));
        }
      }
    }
  }
  return image;
}

}  // namespace

int CrowdCommand::Run(const std::vector<std::string>& words) {
  const Arguments arguments(words, {}, {});
  if (!arguments.Problem().empty() || arguments.Positional().size() != 1) {
    std::cerr << "usage: unpark-levels crowd FILE\n";
    return 2;
  }
  const std::string& path = arguments.Positional()[0];
  std::error_code error;
  // symlink_status looks at the entry itself, so a link whose target is gone still counts as
  // existing.
  if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
    std::cerr << "unpark-levels crowd: " << path << ": already exists; give a new file\n";
    return 1;
  }
  if (std::string problem = CrowdedLot().SavePng(path); !problem.empty()) {
    std::cerr << "unpark-levels crowd: " << problem << "\n";
    return 1;
  }
  return 0;
}

}  // namespace levels
