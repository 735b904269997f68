#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "engine/scene/FieldSet.h"

namespace engine {

// Declares an enumeration field that templates may write either by value name ("Filled") or
// by number. Names are listed in the order of the enumeration's values, from 0; set receives
// the index of the value.
void AddEnumField(FieldSet& fields, std::string_view name, std::function<void(int)> set,
                  std::span<const std::string_view> names);

template <class E, size_t N>
void AddEnumField(FieldSet& fields, std::string_view name, E& value,
                  const std::array<std::string_view, N>& names) {
  AddEnumField(
      fields, name, [&value](int index) { value = static_cast<E>(index); },
      std::span<const std::string_view>(names));
}

}  // namespace engine
