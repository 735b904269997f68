/*
 * Turns a JSON number or value name into an index and hands it to the setter. The setter runs only
 * for an index within the list; other input returns an error message and writes nothing.
 */
#include "engine/ui/EnumField.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

void AddEnumField(FieldSet& fields, std::string_view name, std::function<void(int)> set,
                  std::span<const std::string_view> names) {
  // The handler keeps its own copy of the list because the caller's array may be a temporary. The
  // characters are not copied, so the names must outlive the handler.
  fields.Custom(
      name, false,
      [set = std::move(set), names = std::vector<std::string_view>(names.begin(), names.end())](
          const Json& j, FieldContext&) -> std::string {
        if (j.is_number_integer()) {
          const int index = j.get<int>();
          // With three names, 0 to 2 pass while -1 and 3 are refused.
          if (index < 0 || index >= static_cast<int>(names.size())) return "value out of range";
          set(index);
          return {};
        }
        if (!j.is_string()) return "expected a value name or number";
        const std::string text = j.get<std::string>();
        for (size_t i = 0; i < names.size(); ++i)
          if (names[i] == text) {
            set(static_cast<int>(i));
            return {};
          }
        return "unknown value '" + text + "'";
      });
}

}  // namespace engine
