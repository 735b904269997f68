#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

using Json = nlohmann::json;

// What a field needs from the loader: objects of the tree being built, and assets.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // The object at a path relative to the root of the tree being built ("" is the root).
  virtual GameObject* ResolveObject(std::string_view path) = 0;
  // An asset by resource path, or null (the loader has logged why).
  virtual std::shared_ptr<void> LoadAsset(std::string_view path, std::type_index type) = 0;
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
    Custom(name, false, [&value](const Json& j, FieldContext&) -> std::string {
      if (!j.is_number_integer()) return "expected an integer";
      value = static_cast<E>(j.get<int>());
      return {};
    });
  }

  // A reference to an object of the same tree, by relative path; null clears it.
  void Reference(std::string_view name, Ref<GameObject>& slot);
  template <class T>
  void Reference(std::string_view name, Ref<T>& slot) {
    Custom(name, true, [&slot](const Json& j, FieldContext& context) -> std::string {
      if (j.is_null()) {
        slot.reset();
        return {};
      }
      if (!j.is_string()) return "expected a path string or null";
      GameObject* object = context.ResolveObject(j.get<std::string>());
      if (!object) return "no object at path '" + j.get<std::string>() + "'";
      T* target = object->GetComponent<T>();
      if (!target) return "the object at '" + j.get<std::string>() + "' has no such component";
      slot = Ref<T>(target);
      return {};
    });
  }
  template <class T>
  void ReferenceList(std::string_view name, std::vector<Ref<T>>& slots) {
    Custom(name, true, [&slots](const Json& j, FieldContext& context) -> std::string {
      if (!j.is_array()) return "expected an array of paths";
      std::vector<Ref<T>> found;
      for (const Json& item : j) {
        if (!item.is_string()) return "expected an array of paths";
        GameObject* object = context.ResolveObject(item.get<std::string>());
        T* target = nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
          target = object;
        else
          target = object ? object->GetComponent<T>() : nullptr;
        if (!target) return "nothing suitable at path '" + item.get<std::string>() + "'";
        found.emplace_back(target);
      }
      slots = std::move(found);
      return {};
    });
  }

  // An asset by resource path ("Img/Good/1"); null clears it.
  template <class T>
  void Asset(std::string_view name, std::shared_ptr<T>& slot) {
    Custom(name, false, [&slot](const Json& j, FieldContext& context) -> std::string {
      if (j.is_null()) {
        slot.reset();
        return {};
      }
      if (!j.is_string()) return "expected a resource path or null";
      slot = std::static_pointer_cast<T>(context.LoadAsset(j.get<std::string>(), typeid(T)));
      return slot ? std::string{} : "cannot load '" + j.get<std::string>() + "'";
    });
  }
  template <class T>
  void AssetList(std::string_view name, std::vector<std::shared_ptr<T>>& slots) {
    Custom(name, false, [&slots](const Json& j, FieldContext& context) -> std::string {
      if (!j.is_array()) return "expected an array of resource paths";
      std::vector<std::shared_ptr<T>> loaded;
      for (const Json& item : j) {
        if (!item.is_string()) return "expected an array of resource paths";
        auto asset =
            std::static_pointer_cast<T>(context.LoadAsset(item.get<std::string>(), typeid(T)));
        if (!asset) return "cannot load '" + item.get<std::string>() + "'";
        loaded.push_back(std::move(asset));
      }
      slots = std::move(loaded);
      return {};
    });
  }

  void Custom(std::string_view name, bool isReference, Apply apply);
  const Entry* Find(std::string_view name) const;
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

// Reads a vector from [x, y, z] (or [x, y] / [x, y, z, w] for the other sizes).
bool ReadVector(const Json& j, float* out, int size);

}  // namespace engine
