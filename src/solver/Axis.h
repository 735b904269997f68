#pragma once

#include <cstdint>

namespace solver {

// A car moves only along its own axis: X cars along the image's columns (world x), Z cars
// along its rows (world z).
enum class Axis : uint8_t { X, Z };

// Positive slides towards larger cell coordinates (+x, or +y which is up in the image and
// north in the world); Negative towards smaller ones.
enum class Direction : uint8_t { Positive, Negative };

}  // namespace solver
