#pragma once

#include <string>
#include <utility>

#include "game/core/NrbfEnums.h"

// The declared type of a class member or of an array's elements.
struct NrbfTypeInfo {
  NrbfBinaryType binaryType = NrbfBinaryType::Object;
  // Primitive and PrimitiveArray: the primitive.
  NrbfPrimitiveType primitiveType = NrbfPrimitiveType::None;
  // SystemClass and Class: the full type name.
  std::string className;
  // Class: the full name of the library that holds it.
  std::string library;

  static NrbfTypeInfo Primitive(NrbfPrimitiveType type) {
    return {NrbfBinaryType::Primitive, type, {}, {}};
  }
  static NrbfTypeInfo PrimitiveArray(NrbfPrimitiveType type) {
    return {NrbfBinaryType::PrimitiveArray, type, {}, {}};
  }
  static NrbfTypeInfo String() { return {NrbfBinaryType::String, {}, {}, {}}; }
  static NrbfTypeInfo StringArray() { return {NrbfBinaryType::StringArray, {}, {}, {}}; }
  static NrbfTypeInfo SystemClass(std::string name) {
    return {NrbfBinaryType::SystemClass, {}, std::move(name), {}};
  }
  static NrbfTypeInfo Class(std::string name, std::string library) {
    return {NrbfBinaryType::Class, {}, std::move(name), std::move(library)};
  }

  bool operator==(const NrbfTypeInfo&) const = default;
};
