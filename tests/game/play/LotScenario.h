#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/core/PlayData.h"
#include "game/ui/UIPanelType.h"
#include "support/GameScenario.h"

class Car;
class Woman;

// The whole game booted headless with a scripted host, playing a lot drawn by the test.
class LotScenario : public GameScenario {
 protected:
  void SetUp() override;

  Woman* Pedestrian() const;

  // Presses the car where it shows on screen and moves the pointer by delta pixels.
  void Press(const Car& car);
  void MoveBy(engine::Vec2 delta);
  void Release();

  // Analytics events with this name sent to the host, and the value of the last one.
  int EventCount(const std::string& name) const;
  std::string LastEventValue(const std::string& name) const;

 private:
  engine::Vec2 pressAt_{0.0f};
  engine::Vec2 pointer_{0.0f};
};
