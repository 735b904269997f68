#pragma once

#include "game/core/SoundType.h"
#include "game/ui/UIPanelType.h"

class Car;

// The few things the lot asks of the other services: whether the in-level screen takes
// input, a face over a car, opening a result screen, a sound effect. Each does nothing when
// its service is not in the scene (a lot built without screens or sounds, as in tests).
struct PlayServices {
  // The in-level screen is the top panel.
  static bool IsHomePageOnTop();
  static void ShowExpression(bool win, Car& car);
  static void Push(UIPanelType type);
  static void PlaySound(SoundType sound);
};
