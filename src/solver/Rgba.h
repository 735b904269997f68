#pragma once

#include <cstdint>
#include <string>

namespace solver {

// One pixel of a level image. Colours are compared on all four channels: a transparent black
// pixel is not empty, it is a car colour like any other.
struct Rgba {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  friend bool operator==(const Rgba&, const Rgba&) = default;

  static constexpr Rgba Black() { return {0, 0, 0, 255}; }
  static constexpr Rgba White() { return {255, 255, 255, 255}; }
  static constexpr Rgba Red() { return {255, 0, 0, 255}; }

  bool IsBlack() const { return *this == Black(); }
  bool IsWhite() const { return *this == White(); }
  bool IsRed() const { return *this == Red(); }
  bool IsCarColour() const { return !IsBlack() && !IsWhite() && !IsRed(); }

  uint32_t Packed() const;
  // "#rrggbbaa", for messages about a particular car.
  std::string Hex() const;
};

}  // namespace solver
