#include "solver/CarPalette.h"

#include <cmath>

namespace solver {

namespace {

uint8_t Channel(double value) {
  return static_cast<uint8_t>(std::lround(value * 255.0));
}

Rgba FromHsv(double hue, double saturation, double value) {
  const double h = std::fmod(hue, 1.0) * 6.0;
  const double c = value * saturation;
  const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
  const double m = value - c;
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(h)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  return {Channel(r + m), Channel(g + m), Channel(b + m), 255};
}

}  // namespace

Rgba CarPalette::Colour(int index) {
  const int i = ((index % kSize) + kSize) % kSize;
  constexpr double kGoldenRatio = 0.618033988749895;
  const double hue = 0.08 + i * kGoldenRatio;
  const double saturation = 0.45 + 0.4 * ((i * 7) % 5) / 4.0;
  const double value = 0.55 + 0.35 * ((i * 3) % 4) / 3.0;
  Rgba colour = FromHsv(hue, saturation, value);
  // The top six bits keep the hue's look; the index in the low bits keeps colours distinct.
  colour.b = static_cast<uint8_t>((colour.b & 0xc0) | (i & 0x3f));
  colour.g = static_cast<uint8_t>((colour.g & 0xfc) | ((i >> 6) & 0x03));
  return colour;
}

}  // namespace solver
