#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

class GameObject;

// A value of an object that clips can animate, read and written as a Vec3. The transform
// values and the active flag are built in; other libraries add theirs (a widget's anchored
// position, say) with Register at start-up, so this library needs to know none of them.
class AnimatedProperty {
 public:
  using Getter = std::function<Vec3(const GameObject&)>;
  using Setter = std::function<void(GameObject&, const Vec3&)>;

  AnimatedProperty(std::string name, Getter get, Setter set, bool stepped);

  // Built in: "localPosition", "localEulerAngles", "localScale" and "active" (x >= 0.5 is
  // active; stepped). Null for an unknown name.
  static const AnimatedProperty* Find(std::string_view name);
  // Adds a property or replaces the one of that name. Call before clips are played.
  static void Register(AnimatedProperty property);

  const std::string& name() const { return name_; }
  // A stepped value jumps from key to key; blending it makes no sense.
  bool stepped() const { return stepped_; }
  Vec3 Get(const GameObject& object) const { return get_(object); }
  void Set(GameObject& object, const Vec3& value) const { set_(object, value); }

 private:
  std::string name_;
  Getter get_;
  Setter set_;
  bool stepped_;
};

}  // namespace engine
