#pragma once

#include <string>
#include <vector>

#include "game/core/NrbfTypeInfo.h"

// What a class record declares: the class's name, its library and its members in order. Objects
// of one class share one layout, which is what lets the writer reuse it by id.
struct NrbfClassLayout {
  std::string name;
  // Full library name; empty for classes of the platform's core library (system classes).
  std::string library;
  std::vector<std::string> memberNames;
  std::vector<NrbfTypeInfo> memberTypes;

  bool IsSystemClass() const { return library.empty(); }
  // Index of the member with this name, or -1.
  int MemberIndex(const std::string& memberName) const {
    for (std::size_t i = 0; i < memberNames.size(); ++i) {
      if (memberNames[i] == memberName) return static_cast<int>(i);
    }
    return -1;
  }

  bool operator==(const NrbfClassLayout&) const = default;
};
