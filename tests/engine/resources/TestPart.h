#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/resources/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldSet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

// A component with one field of each kind the loader fills, which notes what it saw when it
// woke: fields and references must all be set by then.
class TestPart : public Component {
 public:
  ENGINE_COMPONENT(TestPart)

  int count = 0;
  float speed = 0.0f;
  std::string label;
  Vec3 offset{0.0f};
  bool flag = false;
  std::vector<Vec4> colors;
  Ref<GameObject> target;
  Ref<TestPart> partner;
  std::vector<Ref<GameObject>> targets;
  std::shared_ptr<Sprite> icon;
  std::shared_ptr<Template> spawn;

  int countAtAwake = -1;
  bool targetAtAwake = false;
  bool partnerAtAwake = false;
  bool canvasAtAwake = false;
  int enables = 0;

  void DeclareFields(FieldSet& fields) override {
    fields.Add("count", count);
    fields.Add("speed", speed);
    fields.Add("label", label);
    fields.Add("offset", offset);
    fields.Add("flag", flag);
    fields.Add("colors", colors);
    fields.Reference("target", target);
    fields.Reference("partner", partner);
    fields.ReferenceList("targets", targets);
    fields.Asset("icon", icon);
    fields.Asset("spawn", spawn);
    // A hand-written setter that trusts its value, as game code may.
    fields.Custom("strict", false, [this](const Json& j, FieldContext&) {
      count = j.at("value").get<int>();
      return std::string();
    });
  }
  void Awake() override {
    countAtAwake = count;
    targetAtAwake = static_cast<bool>(target);
    partnerAtAwake = static_cast<bool>(partner);
    canvasAtAwake = scene().FindObject("Canvas") != nullptr;
  }
  void OnEnable() override { ++enables; }
};

// A second type, for nodes that carry more than one component.
class TestMarker : public Component {
 public:
  ENGINE_COMPONENT(TestMarker)
  std::string note;
  void DeclareFields(FieldSet& fields) override { fields.Add("note", note); }
};

inline void RegisterTestComponents() {
  ComponentRegistry::Global().Register<TestPart>("TestPart");
  ComponentRegistry::Global().Register<TestMarker>("TestMarker");
}

}  // namespace engine::testing
