#pragma once

#include "engine/scene/Component.h"

// Marks the root canvas that every panel lives under, and opens the first screen.
class UIRoot : public engine::Component {
 public:
  ENGINE_COMPONENT(UIRoot)

  static inline UIRoot* Instance = nullptr;

  void Awake() override;
  void OnDestroy() override;

  // Puts the in-level screen at the bottom of the panel stack; the boot routine calls it
  // once the first level is built.
  void OnInit();
};
