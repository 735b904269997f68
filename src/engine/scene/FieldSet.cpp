/*
 * Turns each declared field into a named closure that refers to the caller's variable and writes a
 * JSON value into it when applied later. The typed overloads only pick a check and a conversion;
 * they all end in Custom, which appends the entry that Find looks up. Failure is reported as text,
 * with the empty string meaning success. Since the closures hold references, the bound variables
 * must stay in place for as long as entries may be applied.
 */
#include "engine/scene/FieldSet.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The check runs before the conversion because get<T>() throws on a wrong type; a failed check
// leaves the value untouched. The expected text is kept as a bare pointer, so it must be a string
// literal or live as long as the closure.
template <class T, class Check>
FieldSet::Apply Scalar(T& value, Check check, const char* expected) {
  return [&value, check, expected](const Json& j, FieldContext&) -> std::string {
    if (!check(j)) return std::string("expected ") + expected;
    value = j.get<T>();
    return {};
  };
}

// N must equal the number of components in V, since ReadVector writes N consecutive floats from
// the first one.
template <int N, class V>
FieldSet::Apply VectorField(V& value) {
  return [&value](const Json& j, FieldContext&) -> std::string {
    if (!ReadVector(j, &value[0], N))
      return "expected an array of " + std::to_string(N) + " numbers";
    return {};
  };
}

template <class T, class Read>
FieldSet::Apply ListField(std::vector<T>& value, Read read, const char* expected) {
  return [&value, read, expected](const Json& j, FieldContext&) -> std::string {
    if (!j.is_array()) return std::string("expected an array of ") + expected;
    // The list is built aside and moved in only when each item has passed. For integers, [1, 2,
    // "x"] fails at the third item and the old list stays, while [] succeeds and empties it.
    std::vector<T> items;
    for (const Json& item : j) {
      T v{};
      if (!read(item, v)) return std::string("expected an array of ") + expected;
      items.push_back(v);
    }
    value = std::move(items);
    return {};
  };
}

bool IsNumber(const Json& j) {
  return j.is_number();
}

}  // namespace

bool ReadVector(const Json& j, float* out, int size) {
  // The length must match exactly: [1, 2] fails for size 3 instead of leaving z unset.
  if (!j.is_array() || static_cast<int>(j.size()) != size) return false;
  // Check all elements before writing one, so that [1, "a", 3] fails without changing out.
  for (int i = 0; i < size; ++i) {
    if (!j[i].is_number()) return false;
  }
  for (int i = 0; i < size; ++i) out[i] = j[i].get<float>();
  return true;
}

void FieldSet::Custom(std::string_view name, bool isReference, Apply apply) {
  entries_.push_back({std::string(name), isReference, std::move(apply)});
}

const FieldSet::Entry* FieldSet::Find(std::string_view name) const {
  // Names are not checked for duplicates when added; the first entry declared under a name is the
  // one found.
  for (const auto& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

void FieldSet::Add(std::string_view name, bool& value) {
  Custom(name, false,
         Scalar(
             value, [](const Json& j) { return j.is_boolean(); }, "true or false"));
}
void FieldSet::Add(std::string_view name, int& value) {
  // The JSON library tells integers from floats by how they are written, so 3 is accepted and 3.0
  // is refused.
  Custom(name, false,
         Scalar(
             value, [](const Json& j) { return j.is_number_integer(); }, "an integer"));
}
void FieldSet::Add(std::string_view name, float& value) {
  // Integers count as numbers here, so 2 is read as 2.0f.
  Custom(name, false, Scalar(value, IsNumber, "a number"));
}
void FieldSet::Add(std::string_view name, std::string& value) {
  Custom(name, false,
         Scalar(
             value, [](const Json& j) { return j.is_string(); }, "a string"));
}
void FieldSet::Add(std::string_view name, Vec2& value) {
  Custom(name, false, VectorField<2>(value));
}
void FieldSet::Add(std::string_view name, Vec3& value) {
  Custom(name, false, VectorField<3>(value));
}
void FieldSet::Add(std::string_view name, Vec4& value) {
  Custom(name, false, VectorField<4>(value));
}

void FieldSet::Add(std::string_view name, std::vector<int>& value) {
  Custom(name, false,
         ListField(
             value,
             [](const Json& j, int& v) {
               if (!j.is_number_integer()) return false;
               v = j.get<int>();
               return true;
             },
             "integers"));
}
void FieldSet::Add(std::string_view name, std::vector<float>& value) {
  Custom(name, false,
         ListField(
             value,
             [](const Json& j, float& v) {
               if (!j.is_number()) return false;
               v = j.get<float>();
               return true;
             },
             "numbers"));
}
void FieldSet::Add(std::string_view name, std::vector<std::string>& value) {
  Custom(name, false,
         ListField(
             value,
             [](const Json& j, std::string& v) {
               if (!j.is_string()) return false;
               v = j.get<std::string>();
               return true;
             },
             "strings"));
}
void FieldSet::Add(std::string_view name, std::vector<Vec3>& value) {
  Custom(name, false,
         ListField(
             value, [](const Json& j, Vec3& v) { return ReadVector(j, &v[0], 3); },
             "[x, y, z] vectors"));
}
void FieldSet::Add(std::string_view name, std::vector<Vec4>& value) {
  Custom(name, false,
         ListField(
             value, [](const Json& j, Vec4& v) { return ReadVector(j, &v[0], 4); },
             "[r, g, b, a] colours"));
}

void FieldSet::Reference(std::string_view name, Ref<GameObject>& slot) {
  // The true marks the entry as a reference, which has to wait until the objects it can point to
  // exist. A path that does not resolve leaves the slot as it was.
  Path(name, true, "expected a path string or null",
       [&slot](const std::string* path, FieldContext& context) -> std::string {
         if (!path) {
           slot.reset();
           return {};
         }
         GameObject* object = context.ResolveObject(*path);
         if (!object) return "no object at path '" + *path + "'";
         slot = Ref<GameObject>(object);
         return {};
       });
}

void FieldSet::Integer(std::string_view name, std::function<void(int)> set) {
  Custom(name, false, [set = std::move(set)](const Json& j, FieldContext&) -> std::string {
    if (!j.is_number_integer()) return "expected an integer";
    set(j.get<int>());
    return {};
  });
}

void FieldSet::Path(std::string_view name, bool isReference, std::string_view wrongType,
                    PathApply apply) {
  // The error text is copied into a string because the closure outlives this call and the view
  // might not.
  Custom(name, isReference,
         [wrongType = std::string(wrongType), apply = std::move(apply)](
             const Json& j, FieldContext& context) -> std::string {
           // Null reaches apply as a null pointer, which keeps it distinct from "", a valid path
           // that names the root.
           if (j.is_null()) return apply(nullptr, context);
           if (!j.is_string()) return wrongType;
           const std::string path = j.get<std::string>();
           return apply(&path, context);
         });
}

void FieldSet::PathList(std::string_view name, bool isReference, std::string_view wrongType,
                        PathListApply apply) {
  Custom(name, isReference,
         [wrongType = std::string(wrongType), apply = std::move(apply)](
             const Json& j, FieldContext& context) -> std::string {
           if (!j.is_array()) return wrongType;
           // All items are checked before apply runs, so it receives the whole list or is not
           // called. An empty array gives it an empty list, but null fails above, unlike in Path.
           std::vector<std::string> paths;
           for (const Json& item : j) {
             if (!item.is_string()) return wrongType;
             paths.push_back(item.get<std::string>());
           }
           return apply(paths, context);
         });
}

}  // namespace engine
