#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/core/NrbfObject.h"

// A whole serialized message: its objects and which of them is the root. References between
// objects are indices into `objects`; the ids a file used are not kept, because the writer hands
// out fresh ones in the order it writes.
struct NrbfGraph {
  std::vector<NrbfObject> objects;
  std::size_t root = 0;

  std::size_t Add(NrbfObject&& object) {
    objects.push_back(std::move(object));
    return objects.size() - 1;
  }
  // A string object; the value refers to it (strings are objects so that shared ones stay shared).
  NrbfValue AddString(std::string text);
  // A reference to a new string, or null.
  NrbfValue AddString(const std::optional<std::string>& text);
  // A single-dimension Boolean array.
  NrbfValue AddBooleanArray(const std::vector<bool>& flags);

  const NrbfObject& Root() const { return objects.at(root); }
  // The object a reference value points to, or nullptr for null and primitive values.
  const NrbfObject* Target(const NrbfValue& value) const {
    if (!value.IsReference() || value.object >= objects.size()) return nullptr;
    return &objects[value.object];
  }
};
