/*
 * Test component that appends a line to a shared log for each pointer press, drag and release, so
 * the log shows their order across objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine::testing {

// Writes "<object>.<hook>" for each pointer hook it receives.
class PointerRecorder : public Component {
 public:
  // Keeps a reference, so the vector must outlive the component.
  explicit PointerRecorder(std::vector<std::string>& log) : log_(log) {}
  void OnPointerDown(const PointerEvent&) override { Note("Down"); }
  void OnDrag(const PointerEvent&) override { Note("Drag"); }
  void OnPointerUp(const PointerEvent&) override { Note("Up"); }

 private:
  void Note(const char* hook) { log_.push_back(gameObject().name() + "." + hook); }
  std::vector<std::string>& log_;
};

}  // namespace engine::testing
