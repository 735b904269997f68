#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/NrbfEnums.h"
#include "game/core/NrbfTypeInfo.h"

// What an array record declares besides its elements: the record it is written with, its
// dimensions and its element type. Arrays of one kind share one shape.
struct NrbfArrayShape {
  // The single-dimension records are what .NET writes for primitive, string and object arrays
  // with a zero lower bound; every other array is a binary array.
  enum class Record : std::uint8_t { SinglePrimitive, SingleString, SingleObject, Binary };

  Record record = Record::SingleObject;
  NrbfBinaryArrayType arrayType = NrbfBinaryArrayType::Single;
  // Binary arrays of two or more dimensions only: a one-dimensional array is as long as its
  // elements.
  std::vector<std::int32_t> lengths;
  // Offset array types only: one per dimension.
  std::vector<std::int32_t> lowerBounds;
  NrbfTypeInfo elementType;

  int Rank() const { return lengths.size() > 1 ? static_cast<int>(lengths.size()) : 1; }

  static std::shared_ptr<const NrbfArrayShape> SinglePrimitive(NrbfPrimitiveType type) {
    return std::make_shared<const NrbfArrayShape>(
        NrbfArrayShape{Record::SinglePrimitive, {}, {}, {}, NrbfTypeInfo::Primitive(type)});
  }
  static std::shared_ptr<const NrbfArrayShape> SingleString() {
    return std::make_shared<const NrbfArrayShape>(
        NrbfArrayShape{Record::SingleString, {}, {}, {}, NrbfTypeInfo::String()});
  }
  // A binary array of one dimension.
  static std::shared_ptr<const NrbfArrayShape> Binary(NrbfTypeInfo elementType) {
    return std::make_shared<const NrbfArrayShape>(NrbfArrayShape{
        Record::Binary, NrbfBinaryArrayType::Single, {}, {}, std::move(elementType)});
  }

  bool operator==(const NrbfArrayShape&) const = default;
};
