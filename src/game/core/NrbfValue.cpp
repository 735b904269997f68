/*
 * Builds graph values from C++ scalars and reads them back. The typed factories store a raw bit
 * pattern through one shared factory, and the As accessors give nullopt unless both kind and
 * primitive type match, so nothing is converted between types.
 */
#include "game/core/NrbfValue.h"

#include <utility>

#include "compat/Std.h"

NrbfValue NrbfValue::Primitive(NrbfPrimitiveType type, std::uint64_t bits) {
  NrbfValue value;
  value.kind = Kind::Primitive;
  value.primitiveType = type;
  value.bits = bits;
  return value;
}

NrbfValue NrbfValue::Decimal(std::size_t textObject) {
  NrbfValue value = Primitive(NrbfPrimitiveType::Decimal, 0);
  value.object = textObject;
  return value;
}

NrbfValue NrbfValue::Boolean(bool value) {
  return Primitive(NrbfPrimitiveType::Boolean, value ? 1 : 0);
}

NrbfValue NrbfValue::Int32(std::int32_t value) {
  // Going through uint32 keeps the upper half of `bits` zero: -1 is stored as 0xffffffff, not
  // sign-extended to 64 bits, so AsInt32 and the defaulted equality see one form per number.
  return Primitive(NrbfPrimitiveType::Int32, std::bit_cast<std::uint32_t>(value));
}

NrbfValue NrbfValue::Single(float value) {
  return Primitive(NrbfPrimitiveType::Single, std::bit_cast<std::uint32_t>(value));
}

NrbfValue NrbfValue::Reference(std::size_t object) {
  NrbfValue value;
  value.kind = Kind::Reference;
  value.object = object;
  return value;
}

std::optional<bool> NrbfValue::AsBoolean() const {
  if (!IsPrimitive(NrbfPrimitiveType::Boolean)) return std::nullopt;
  // Any non-zero byte reads as true, as the .NET reader does.
  return bits != 0;
}

std::optional<std::int32_t> NrbfValue::AsInt32() const {
  if (!IsPrimitive(NrbfPrimitiveType::Int32)) return std::nullopt;
  return std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

std::optional<float> NrbfValue::AsSingle() const {
  if (!IsPrimitive(NrbfPrimitiveType::Single)) return std::nullopt;
  return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
}
