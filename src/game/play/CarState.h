#pragma once

#include <cstdint>

// The axis a car moves along.
enum class CarState : int32_t {
  X = 0,  // along world x
  Z = 1,  // along world z
};
