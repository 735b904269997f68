/*
 * Keeps one process-wide table of named accessors through which clips read and write objects. The
 * table fills itself with the built-in entries on first use, be that a lookup or a registration,
 * so a library may register at any point of start-up.
 */
#include "engine/anim/AnimatedProperty.h"

#include <map>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using PropertyTable = std::map<std::string, AnimatedProperty, std::less<>>;

void Add(PropertyTable& table, AnimatedProperty property) {
  std::string name = property.name();
  // Replacing an entry assigns into the existing map node, so pointers handed out earlier by Find
  // stay valid and use the new accessors.
  table.insert_or_assign(std::move(name), std::move(property));
}

PropertyTable BuiltInProperties() {
  PropertyTable table;
  Add(table, AnimatedProperty(
                 "localPosition", [](const GameObject& o) { return o.transform().LocalPosition(); },
                 [](GameObject& o, const Vec3& v) { o.transform().SetLocalPosition(v); }, false));
  Add(table,
      AnimatedProperty(
          "localEulerAngles", [](const GameObject& o) { return o.transform().LocalEulerAngles(); },
          [](GameObject& o, const Vec3& v) { o.transform().SetLocalEulerAngles(v); }, false));
  Add(table, AnimatedProperty(
                 "localScale", [](const GameObject& o) { return o.transform().LocalScale(); },
                 [](GameObject& o, const Vec3& v) { o.transform().SetLocalScale(v); }, false));
  // The flag travels in x: an active object reads as 1, and writing 0.4 switches it off while 0.5
  // switches it on.
  Add(table, AnimatedProperty(
                 "active", [](const GameObject& o) { return Vec3(o.activeSelf() ? 1.0f : 0.0f); },
                 [](GameObject& o, const Vec3& v) { o.SetActive(v.x >= 0.5f); }, true));
  return table;
}

PropertyTable& Table() {
  static PropertyTable table = BuiltInProperties();
  return table;
}

}  // namespace

AnimatedProperty::AnimatedProperty(std::string name, Getter get, Setter set, bool stepped)
    : name_(std::move(name)), get_(std::move(get)), set_(std::move(set)), stepped_(stepped) {}

const AnimatedProperty* AnimatedProperty::Find(std::string_view name) {
  const PropertyTable& table = Table();
  // The table's transparent comparison allows this lookup without building a string.
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}

void AnimatedProperty::Register(AnimatedProperty property) {
  Add(Table(), std::move(property));
}

}  // namespace engine
