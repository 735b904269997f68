#include "game/core/SaveCodec.h"

#include "game/core/NrbfReader.h"
#include "game/core/NrbfWriter.h"

namespace {

template <typename T, typename FromGraph>
ReadResult<T> Decode(std::span<const std::uint8_t> bytes, FromGraph fromGraph) {
  ReadResult<NrbfGraph> graph = NrbfReader::Read(bytes);
  if (!graph) return ReadResult<T>::Fail(graph.error);
  return fromGraph(*graph.value);
}

}  // namespace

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
