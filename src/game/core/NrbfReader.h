#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/core/NrbfGraph.h"
#include "game/core/NrbfInput.h"
#include "storage/ReadResult.h"

// Reads one message of the .NET binary serialization format into a graph. Everything after the
// message-end record is ignored, so files that were overwritten in place with a shorter message
// still read. Counts and lengths are checked against the bytes that are left and against fixed
// limits before anything is allocated, and nesting is bounded, so no input can make it allocate
// without bound, read out of bounds or recurse deeply.
class NrbfReader {
 public:
  // The limits come from what the saved classes can hold, with a wide margin: a save file has a
  // few dozen objects and values, its largest class 14 members, its longest string a few dozen
  // bytes. They keep the memory a message takes to a few MiB whatever it declares.
  // Member values and array elements of all objects together (null runs make an array's size
  // independent of its bytes).
  static constexpr std::int64_t kMaxElements = 1 << 16;
  static constexpr std::int32_t kMaxMembers = 64;
  static constexpr std::size_t kMaxObjects = 1 << 14;
  static constexpr std::size_t kMaxLibraries = 64;
  static constexpr std::int32_t kMaxStringBytes = 1 << 16;
  // Objects written inline inside other objects' member values.
  static constexpr int kMaxDepth = 32;

  static ReadResult<NrbfGraph> Read(std::span<const std::uint8_t> bytes);

 private:
  explicit NrbfReader(std::span<const std::uint8_t> bytes);

  ReadResult<NrbfGraph> ReadMessage();
  bool ReadHeader();
  bool ReadTopLevelRecord(bool& ended);
  bool ReadObjectRecord(NrbfRecordType type, int depth, std::int32_t& id);
  bool ReadLibrary();
  bool ReadClassWithId(int depth, std::int32_t& id);
  bool ReadClassWithMembersAndTypes(bool systemClass, int depth, std::int32_t& id);
  bool ReadTypeInfo(NrbfBinaryType binaryType, NrbfTypeInfo& type);
  bool ReadMembers(std::int32_t id, std::shared_ptr<const NrbfClassLayout> layout, int depth);
  bool ReadString(std::int32_t& id);
  bool ReadArraySinglePrimitive(std::int32_t& id);
  bool ReadArraySingle(NrbfArrayShape::Record record, int depth, std::int32_t& id);
  bool ReadBinaryArray(int depth, std::int32_t& id);
  bool ReadElements(const NrbfTypeInfo& elementType, std::int64_t count, int depth,
                    std::vector<NrbfValue>& elements);
  std::shared_ptr<const NrbfArrayShape> Share(NrbfArrayShape shape);
  bool ReadRecordValue(int depth, NrbfValue& value, std::int32_t* nullRun);
  NrbfValue ReadPrimitive(NrbfPrimitiveType type);
  std::string LibraryName(std::int32_t libraryId);
  bool ReserveElements(std::int64_t count);
  bool RoomForObject();
  bool AddObject(std::int32_t id, NrbfObject&& object);
  const std::size_t* IndexOf(std::int32_t id) const;
  bool ResolveReferences();
  bool Fail(const std::string& message);
  bool FailAtLastByte(const std::string& message);

  NrbfInput in_;
  NrbfGraph graph_;
  std::int32_t rootId_ = 0;
  std::int64_t elements_ = 0;
  // (file id, index in the graph), sorted once every object is read.
  std::vector<std::pair<std::int32_t, std::size_t>> objectIds_;
  std::unordered_map<std::int32_t, std::string> libraries_;
  std::unordered_map<std::int32_t, std::shared_ptr<const NrbfClassLayout>> layouts_;
  static constexpr std::size_t kSharedShapes = 16;
  std::vector<std::shared_ptr<const NrbfArrayShape>> shapes_;
};
