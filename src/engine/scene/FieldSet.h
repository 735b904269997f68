#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

// Only declared here: this header is in nearly every unit, the JSON library is large, and
// only the units that read or write values include <nlohmann/json.hpp>.
using Json = nlohmann::json;

// What a field needs from the loader: objects of the tree being built, and assets.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // The object at a path relative to the root of the tree being built ("" is the root).
  virtual GameObject* ResolveObject(std::string_view path) = 0;
  // An asset by resource path, or null (the loader has logged why).
  virtual std::shared_ptr<void> LoadAsset(std::string_view path, std::type_index type) = 0;
  // The text of a key in the screens' language, "{0}", "{1}"... filled from the arguments;
  // nothing when no string table has it.
  virtual std::optional<std::string> FindString(std::string_view /*key*/,
                                                const std::vector<std::string>& /*args*/) {
    return std::nullopt;
  }
};

// The serialized fields of a component, by name. A template's component entry fills them;
// plain values first, references to other objects after the whole tree exists.
class FieldSet {
 public:
  // Returns an empty string on success, else what was wrong with the value.
  using Apply = std::function<std::string(const Json& value, FieldContext& context)>;
  struct Entry {
    std::string name;
    bool isReference;
    Apply apply;
  };

  void Add(std::string_view name, bool& value);
  void Add(std::string_view name, int& value);
  void Add(std::string_view name, float& value);
  void Add(std::string_view name, std::string& value);
  void Add(std::string_view name, Vec2& value);
  void Add(std::string_view name, Vec3& value);
  void Add(std::string_view name, Vec4& value);
  void Add(std::string_view name, std::vector<int>& value);
  void Add(std::string_view name, std::vector<float>& value);
  void Add(std::string_view name, std::vector<std::string>& value);
  void Add(std::string_view name, std::vector<Vec3>& value);
  void Add(std::string_view name, std::vector<Vec4>& value);
  template <class E>
  requires std::is_enum_v<E>
  void Add(std::string_view name, E& value) {
    Integer(name, [&value](int v) { value = static_cast<E>(v); });
  }

  // A reference to an object of the same tree, by relative path; null clears it.
  void Reference(std::string_view name, Ref<GameObject>& slot);
  template <class T>
  void Reference(std::string_view name, Ref<T>& slot) {
    Path(name, true, "expected a path string or null",
         [&slot](const std::string* path, FieldContext& context) -> std::string {
           if (!path) {
             slot.reset();
             return {};
           }
           GameObject* object = context.ResolveObject(*path);
           if (!object) return "no object at path '" + *path + "'";
           T* target = object->GetComponent<T>();
           if (!target) return "the object at '" + *path + "' has no such component";
           slot = Ref<T>(target);
           return {};
         });
  }
  template <class T>
  void ReferenceList(std::string_view name, std::vector<Ref<T>>& slots) {
    PathList(name, true, "expected an array of paths",
             [&slots](const std::vector<std::string>& paths, FieldContext& context) -> std::string {
               std::vector<Ref<T>> found;
               for (const std::string& path : paths) {
                 GameObject* object = context.ResolveObject(path);
                 T* target = nullptr;
                 if constexpr (std::is_same_v<T, GameObject>)
                   target = object;
                 else
                   target = object ? object->GetComponent<T>() : nullptr;
                 if (!target) return "nothing suitable at path '" + path + "'";
                 found.emplace_back(target);
               }
               slots = std::move(found);
               return {};
             });
  }

  // An asset by resource path ("Img/Good/1"); null clears it.
  template <class T>
  void Asset(std::string_view name, std::shared_ptr<T>& slot) {
    Path(name, false, "expected a resource path or null",
         [&slot](const std::string* path, FieldContext& context) -> std::string {
           if (!path) {
             slot.reset();
             return {};
           }
           slot = std::static_pointer_cast<T>(context.LoadAsset(*path, typeid(T)));
           return slot ? std::string{} : "cannot load '" + *path + "'";
         });
  }
  template <class T>
  void AssetList(std::string_view name, std::vector<std::shared_ptr<T>>& slots) {
    PathList(name, false, "expected an array of resource paths",
             [&slots](const std::vector<std::string>& paths, FieldContext& context) -> std::string {
               std::vector<std::shared_ptr<T>> loaded;
               for (const std::string& path : paths) {
                 auto asset = std::static_pointer_cast<T>(context.LoadAsset(path, typeid(T)));
                 if (!asset) return "cannot load '" + path + "'";
                 loaded.push_back(std::move(asset));
               }
               slots = std::move(loaded);
               return {};
             });
  }

  // The shapes the typed fields above share, so that only FieldSet.cpp reads JSON for them.
  // An integer field: set receives the value.
  void Integer(std::string_view name, std::function<void(int)> set);
  // A path string or null (apply receives null); any other value fails with wrongType.
  using PathApply = std::function<std::string(const std::string* path, FieldContext& context)>;
  void Path(std::string_view name, bool isReference, std::string_view wrongType, PathApply apply);
  // An array of path strings; anything else fails with wrongType.
  using PathListApply =
      std::function<std::string(const std::vector<std::string>& paths, FieldContext& context)>;
  void PathList(std::string_view name, bool isReference, std::string_view wrongType,
                PathListApply apply);

  void Custom(std::string_view name, bool isReference, Apply apply);
  const Entry* Find(std::string_view name) const;
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// Reads a vector from [x, y, z] (or [x, y] / [x, y, z, w] for the other sizes).
bool ReadVector(const Json& j, float* out, int size);

}  // namespace engine
