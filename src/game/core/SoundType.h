#pragma once

#include <cstdint>

// The game's sound effects; each selects one clip of AudioManager.
enum class SoundType : int32_t {
  CarOver = 0,
  BuildHouse = 1,
  OnButtonClick = 2,
  CarDrift = 3,
  CarEnginel = 4,
  CarHit = 5,
  Confetti = 6,
  CarHorn = 7,
  Win = 8,
  Sea = 9,
  LevelUp = 10,
  Woman = 11,
  Fail = 12,
  CollectCoin = 13,
};

inline constexpr int kSoundTypeCount = 14;
