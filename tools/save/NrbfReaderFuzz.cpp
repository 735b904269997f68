// libFuzzer target for the save readers (built and run by scripts/fuzz-save): the message
// reader and the commit record reader see every input. Besides "no crash, no leak, no hang", it
// checks what the save code promises about any input it accepts: what the writer makes of a
// graph reads again and writes the same bytes, progress read from a file survives writing and
// reading unchanged, and an accepted commit record is exactly what its writer would write.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <span>

#include "game/core/HouseDataGraph.h"
#include "game/core/NrbfReader.h"
#include "game/core/NrbfWriter.h"
#include "game/core/PlayDataGraph.h"
#include "game/core/SaveCodec.h"
#include "game/core/SaveJson.h"
#include "storage/CommitRecord.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckGraphRoundTrip(const NrbfGraph& graph) {
  std::vector<std::uint8_t> once = NrbfWriter::Write(graph);
  auto again = NrbfReader::Read(once);
  Require(again.value.has_value());
  Require(NrbfWriter::Write(*again.value) == once);
}

template <typename T, typename FromGraph>
void CheckSaveRoundTrip(const NrbfGraph& graph, FromGraph fromGraph,
                        ReadResult<T> (*decode)(std::span<const std::uint8_t>)) {
  auto saved = fromGraph(graph);
  if (!saved) return;
  SaveCodec codec;
  std::vector<std::uint8_t> once = codec.Encode(*saved.value);
  auto again = decode(once);
  Require(again.value.has_value());
  Require(codec.Encode(*again.value) == once);
  SaveJson::ToJson(*saved.value).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

void CheckCommitRecord(std::span<const std::uint8_t> bytes) {
  auto record = CommitRecord::Parse(bytes);
  if (!record) return;
  std::string again = record.value->Format();
  Require(again.size() == bytes.size() && std::equal(again.begin(), again.end(), bytes.begin()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckCommitRecord(std::span<const std::uint8_t>(data, size));
  auto graph = NrbfReader::Read(std::span<const std::uint8_t>(data, size));
  if (!graph) return 0;
  CheckGraphRoundTrip(*graph.value);
  CheckSaveRoundTrip<PlayData>(*graph.value, PlayDataGraph::FromGraph, SaveCodec::DecodePlayData);
  CheckSaveRoundTrip<HouseData>(*graph.value, HouseDataGraph::FromGraph,
                                SaveCodec::DecodeHouseData);
  return 0;
}
