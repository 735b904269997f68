#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "game/core/NrbfEnums.h"

// One member value or array element of a serialized graph: null, a primitive, or a reference to
// another object of the graph (strings are objects too, so that shared strings stay shared).
struct NrbfValue {
  enum class Kind : std::uint8_t { Null, Primitive, Reference };

  Kind kind = Kind::Null;
  NrbfPrimitiveType primitiveType = NrbfPrimitiveType::None;
  // Fixed-size primitives: the value's bytes as a little-endian number, so writing them back is
  // exact whatever the type. Char: its one to four UTF-8 bytes, first byte lowest.
  std::uint64_t bits = 0;
  // References: the index of the object in NrbfGraph::objects. Decimal: the index of a string
  // object that holds its text (not referred to by anything, so never written as a record).
  std::size_t object = 0;

  static NrbfValue Null() { return {}; }
  static NrbfValue Primitive(NrbfPrimitiveType type, std::uint64_t bits);
  static NrbfValue Decimal(std::size_t textObject);
  static NrbfValue Boolean(bool value);
  static NrbfValue Int32(std::int32_t value);
  static NrbfValue Single(float value);
  static NrbfValue Reference(std::size_t object);

  bool IsNull() const { return kind == Kind::Null; }
  bool IsReference() const { return kind == Kind::Reference; }
  bool IsPrimitive(NrbfPrimitiveType type) const {
    return kind == Kind::Primitive && primitiveType == type;
  }
  std::optional<bool> AsBoolean() const;
  std::optional<std::int32_t> AsInt32() const;
  std::optional<float> AsSingle() const;

  bool operator==(const NrbfValue&) const = default;
};
