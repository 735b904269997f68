/*
 * Paints the chart in layers: paper, grid lines, bars over them and the axis last. Each bar starts
 * beside the axis at y = kMargin and grows towards larger y.
 */
#include "levels/CurvePlot.h"

#include <algorithm>

namespace levels {

using solver::Rgba;

namespace {

constexpr int kBarWidth = 6;
constexpr int kGap = 2;
constexpr int kPixelsPerFlick = 10;
constexpr int kMargin = 12;
constexpr Rgba kPaper{250, 250, 246, 255};
constexpr Rgba kGrid{214, 214, 206, 255};
constexpr Rgba kAxis{90, 90, 90, 255};
constexpr Rgba kPlain{58, 110, 190, 255};
constexpr Rgba kWalking{232, 140, 40, 255};
constexpr Rgba kBroken{210, 30, 30, 255};

// x1 and y1 are exclusive, and parts outside the image are cut off.
void FillRect(solver::RgbaImage& image, int x0, int y0, int x1, int y1, Rgba colour) {
  for (int y = std::max(y0, 0); y < std::min(y1, image.Height()); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x1, image.Width()); ++x) image.Set({x, y}, colour);
  }
}

}  // namespace

solver::RgbaImage CurvePlot::Draw(const std::vector<LevelProof>& proofs) {
  // Starts at 5, so even an empty list gets one grid line.
  int most = 5;
  for (const LevelProof& proof : proofs) most = std::max(most, proof.flicks);
  // Rounded up to a multiple of 5 so that the chart ends on a grid line: 28 gives 32 / 5 * 5 = 30,
  // and 30 stays 30.
  const int top = (most + 4) / 5 * 5;
  const int width = kMargin * 2 + static_cast<int>(proofs.size()) * (kBarWidth + kGap);
  const int height = kMargin * 2 + top * kPixelsPerFlick;
  solver::RgbaImage image(width, height, kPaper);
  for (int flicks = 5; flicks <= top; flicks += 5) {
    const int y = kMargin + flicks * kPixelsPerFlick;
    FillRect(image, kMargin, y, width - kMargin, y + 1, kGrid);
  }
  for (size_t i = 0; i < proofs.size(); ++i) {
    const LevelProof& proof = proofs[i];
    const int x = kMargin + static_cast<int>(i) * (kBarWidth + kGap) + kGap / 2;
    // The stub is 5 pixels, shorter than the 10 of a single flick, so it cannot pass for a result.
    const int bar = proof.solvable ? proof.flicks * kPixelsPerFlick : kPixelsPerFlick / 2;
    const Rgba colour = !proof.solvable ? kBroken : proof.pedestrian ? kWalking : kPlain;
    FillRect(image, x, kMargin, x + kBarWidth, kMargin + bar, colour);
  }
  FillRect(image, kMargin, kMargin - 1, width - kMargin, kMargin, kAxis);
  return image;
}

}  // namespace levels
