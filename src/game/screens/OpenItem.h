#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// The key bar of the treasure screen: a full and an empty picture for each of three keys.
class OpenItem : public engine::Component {
 public:
  ENGINE_COMPONENT(OpenItem)
  void DeclareFields(engine::FieldSet& fields) override;

  engine::Ref<engine::GameObject> key1;
  engine::Ref<engine::GameObject> noKey1;
  engine::Ref<engine::GameObject> key2;
  engine::Ref<engine::GameObject> noKey2;
  engine::Ref<engine::GameObject> key3;
  engine::Ref<engine::GameObject> noKey3;

  // Shows the keys full, or one key (1 to 3) empty.
  void Fill();
  void Empty(int key);
};
