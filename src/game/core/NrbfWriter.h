#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/NrbfGraph.h"
#include "game/core/NrbfOutput.h"

// Writes a graph as one message, record for record what the .NET serializer writes for the same
// objects: the root gets id 1; other objects get the next id when first referenced and are
// written after the root in the order of their ids; a string is written inline, with the next id,
// where it is first referenced; a library gets the next id just before the first record that
// needs it; objects of a class already written reuse its layout by id; value types are written
// inline with negated ids. Like .NET, every lookup of an object already written (other than the
// one looked up last) uses up an id, which leaves gaps where objects are shared.
class NrbfWriter {
 public:
  static std::vector<std::uint8_t> Write(const NrbfGraph& graph);
  // Appends to `bytes`, which lets a caller reuse one buffer.
  static void Write(const NrbfGraph& graph, std::vector<std::uint8_t>& bytes);

 private:
  NrbfWriter(const NrbfGraph& graph, std::vector<std::uint8_t>& bytes);

  void WriteMessage();
  void WriteObject(std::size_t index);
  void WriteClass(std::int32_t id, const NrbfObject& object);
  void WriteClassRecord(std::int32_t id, const NrbfClassLayout& layout);
  void WriteTypeInfos(const std::vector<NrbfTypeInfo>& types);
  void WriteTypeInfo(const NrbfTypeInfo& type);
  void WriteArray(std::int32_t id, const NrbfObject& array);
  static std::size_t BinaryArrayCount(const NrbfObject& array);
  void WriteBinaryArrayHeader(const NrbfObject& array);
  void WriteElements(const NrbfObject& array, std::size_t count);
  void WriteRecordValue(const NrbfValue& value);
  void WriteNullRun(std::int32_t count);
  void WritePrimitive(NrbfPrimitiveType type, const NrbfValue& value);
  void DeclareLibrary(const std::string& library);
  void DeclareLibraries(const NrbfTypeInfo& type);
  std::int32_t LibraryId(const std::string& library) const;
  // The id of an already written class with this layout, or 0.
  std::int32_t LayoutOwner(const NrbfClassLayout& layout) const;
  // The object's id, handing out the next one if it has none yet.
  std::int32_t LookUp(std::size_t index, bool& isNew);

  const NrbfGraph& graph_;
  NrbfOutput out_;
  static constexpr std::size_t kNoObject = static_cast<std::size_t>(-1);

  std::int32_t nextId_ = 1;
  std::size_t lastLookedUp_ = kNoObject;
  int inlineDepth_ = 0;
  std::vector<std::int32_t> ids_;
  std::vector<std::size_t> queue_;
  std::vector<std::pair<std::string, std::int32_t>> libraries_;
  std::vector<std::pair<const NrbfClassLayout*, std::int32_t>> layouts_;
};
