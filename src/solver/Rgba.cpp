/*
 * Turns a colour into one 32-bit integer or a hex string, red first and alpha last in both.
 */
#include "solver/Rgba.h"

#include <cstdio>

namespace solver {

uint32_t Rgba::Packed() const {
  return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | uint32_t{a};
}

std::string Rgba::Hex() const {
  char text[10];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", r, g, b, a);
  return text;
}

}  // namespace solver
