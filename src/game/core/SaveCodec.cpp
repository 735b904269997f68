#include "game/core/SaveCodec.h"

#include <algorithm>
#include <string_view>

#include "game/core/NrbfReader.h"
#include "game/core/NrbfWriter.h"

namespace {

template <typename T, typename FromGraph>
ReadResult<T> Decode(std::span<const std::uint8_t> bytes, FromGraph fromGraph) {
  ReadResult<NrbfGraph> graph = NrbfReader::Read(bytes);
  if (!graph) return ReadResult<T>::Fail(graph.error);
  return fromGraph(*graph.value);
}

// The stream header is a record type byte, two 32-bit ids and the format version 1.0; the
// library record that follows names the assembly, then the root class record names its class.
constexpr std::size_t kHeaderSize = 17;
constexpr std::size_t kClassNamedWithin = 512;

std::int32_t Int32At(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                   static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

bool Names(std::span<const std::uint8_t> bytes, std::string_view name) {
  const auto found =
      std::search(bytes.begin(), bytes.end(), name.begin(), name.end(),
                  [](std::uint8_t byte, char c) { return byte == static_cast<std::uint8_t>(c); });
  return found != bytes.end();
}

}  // namespace

bool SaveCodec::BeginsAsSave(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kHeaderSize || bytes[0] != 0 || Int32At(bytes, 9) != 1 ||
      Int32At(bytes, 13) != 0)
    return false;
  const auto start = bytes.first(std::min(bytes.size(), kClassNamedWithin));
  return Names(start, "PlayData") || Names(start, "HouseData");
}

std::vector<std::uint8_t> SaveCodec::Encode(const PlayData& data) const {
  return NrbfWriter::Write(playData_.ToGraph(data));
}

std::vector<std::uint8_t> SaveCodec::Encode(const HouseData& houseData) const {
  return NrbfWriter::Write(houseData_.ToGraph(houseData));
}

ReadResult<PlayData> SaveCodec::DecodePlayData(std::span<const std::uint8_t> bytes) {
  return Decode<PlayData>(bytes, PlayDataGraph::FromGraph);
}

ReadResult<HouseData> SaveCodec::DecodeHouseData(std::span<const std::uint8_t> bytes) {
  return Decode<HouseData>(bytes, HouseDataGraph::FromGraph);
}
