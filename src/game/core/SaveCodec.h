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
  // Whether the bytes begin as the game's save files do: the stream header, then the class of
  // the progress or of the houses named within the first records. A file that does but cannot
  // be decoded is a damaged save; one that does not is some other file.
  static bool BeginsAsSave(std::span<const std::uint8_t> bytes);

 private:
  PlayDataGraph playData_;
  HouseDataGraph houseData_;
};
