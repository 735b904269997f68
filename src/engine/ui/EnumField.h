#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/FieldSet.h"

namespace engine {

// Declares an enumeration field that templates may write either by value name ("Filled") or
// by number. Names are listed in the order of the enumeration's values, from 0.
template <class E, size_t N>
void AddEnumField(FieldSet& fields, std::string_view name, E& value,
                  const std::array<std::string_view, N>& names) {
  fields.Custom(name, false, [&value, names](const Json& j, FieldContext&) -> std::string {
    if (j.is_number_integer()) {
      const int index = j.get<int>();
      if (index < 0 || index >= static_cast<int>(N)) return "value out of range";
      value = static_cast<E>(index);
      return {};
    }
    if (!j.is_string()) return "expected a value name or number";
    const std::string text = j.get<std::string>();
    for (size_t i = 0; i < N; ++i)
      if (names[i] == text) {
        value = static_cast<E>(i);
        return {};
      }
    return "unknown value '" + text + "'";
  });
}

}  // namespace engine
