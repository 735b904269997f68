#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/core/HouseDataGraph.h"
#include "game/core/PlayDataGraph.h"

// The bytes of "Car.bin" and "House.bin": each holds one message with the progress as its root.
class SaveCodec {
 public:
  explicit SaveCodec(const SaveFormat& format = {}) : playData_(format), houseData_(format) {}

  std::vector<std::uint8_t> Encode(const PlayData& data) const;
  std::vector<std::uint8_t> Encode(const HouseData& houseData) const;
  static ReadResult<PlayData> DecodePlayData(std::span<const std::uint8_t> bytes);
  static ReadResult<HouseData> DecodeHouseData(std::span<const std::uint8_t> bytes);

 private:
  PlayDataGraph playData_;
  HouseDataGraph houseData_;
};
