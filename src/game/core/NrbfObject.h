#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/NrbfArrayShape.h"
#include "game/core/NrbfClassLayout.h"
#include "game/core/NrbfValue.h"

// One object of a serialized graph: a class instance, a string or an array.
struct NrbfObject {
  enum class Kind : std::uint8_t { Class, String, Array };

  Kind kind = Kind::Class;
  // Written inside the member values or elements that refer to it, with a negative id, as .NET
  // writes instances of value types; other objects are written after the root and referred to.
  bool inlineValue = false;
  // Class
  std::shared_ptr<const NrbfClassLayout> layout;
  // Array
  std::shared_ptr<const NrbfArrayShape> shape;
  // String
  std::string text;
  // Class: member values in layout order. Array: the elements, row by row.
  std::vector<NrbfValue> values;

  static NrbfObject Class(std::shared_ptr<const NrbfClassLayout> layout,
                          std::vector<NrbfValue> values);
  static NrbfObject String(std::string text);
  static NrbfObject Array(std::shared_ptr<const NrbfArrayShape> shape,
                          std::vector<NrbfValue> elements);

  bool IsClass(const std::string& name) const {
    return kind == Kind::Class && layout && layout->name == name;
  }
  bool IsArray() const { return kind == Kind::Array; }
  // The value of the named member of a class object, or nullptr.
  const NrbfValue* Member(const std::string& memberName) const;
};
