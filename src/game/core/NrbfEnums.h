#pragma once

#include <cstdint>

// The record, member-type and primitive codes of the .NET binary serialization format, with the
// numbers they have on disk.

enum class NrbfRecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class NrbfBinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class NrbfPrimitiveType : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

enum class NrbfBinaryArrayType : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// The kinds whose lower bounds follow their lengths in the file.
inline bool IsOffsetArray(NrbfBinaryArrayType type) {
  return type == NrbfBinaryArrayType::SingleOffset || type == NrbfBinaryArrayType::JaggedOffset ||
         type == NrbfBinaryArrayType::RectangularOffset;
}

// Bytes of a fixed-size primitive on disk; 0 for the variable-length ones (Char is one UTF-8
// character, Decimal a length-prefixed string) and for codes that are not primitives.
inline int NrbfFixedSize(NrbfPrimitiveType type) {
  switch (type) {
    case NrbfPrimitiveType::Boolean:
    case NrbfPrimitiveType::Byte:
    case NrbfPrimitiveType::SByte:
      return 1;
    case NrbfPrimitiveType::Int16:
    case NrbfPrimitiveType::UInt16:
      return 2;
    case NrbfPrimitiveType::Int32:
    case NrbfPrimitiveType::UInt32:
    case NrbfPrimitiveType::Single:
      return 4;
    case NrbfPrimitiveType::Double:
    case NrbfPrimitiveType::Int64:
    case NrbfPrimitiveType::UInt64:
    case NrbfPrimitiveType::TimeSpan:
    case NrbfPrimitiveType::DateTime:
      return 8;
    default:
      return 0;
  }
}

inline bool NrbfIsPrimitive(NrbfPrimitiveType type) {
  return NrbfFixedSize(type) > 0 || type == NrbfPrimitiveType::Char ||
         type == NrbfPrimitiveType::Decimal;
}
