#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Component types by the name templates use. Each library registers its types with an
// explicit call at start-up (static libraries drop self-registering objects).
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  static ComponentRegistry& Global();

  template <class T>
  void Register(std::string name) {
    Register(std::move(name), [] { return std::make_unique<T>(); });
  }
  void Register(std::string name, Factory factory);
  // Null when the name is unknown.
  std::unique_ptr<Component> Create(std::string_view name) const;
  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
