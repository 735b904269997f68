#pragma once

#include "engine/base/Math.h"
#include "game/ui/UIPanelType.h"

class Car;

// The few things the lot asks of the screens: whether the in-level screen takes input, a
// face over a car, and opening a result screen. Each does nothing when the panel stack is
// not there (a lot built without screens, as in the benchmarks).
struct PlayScreens {
  // The in-level screen is the top panel.
  static bool IsHomePageOnTop();
  static void ShowExpression(bool win, Car& car);
  static void Push(UIPanelType type);
};
