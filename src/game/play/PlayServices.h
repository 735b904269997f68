#pragma once

#include "engine/base/Math.h"
#include "game/core/SoundType.h"
#include "game/ui/UIPanelType.h"

class Car;

namespace engine {
class Scene;
}

// The few things the lot asks of the other services: whether the in-level screen takes
// input, a face over a car, opening a result screen, a sound effect. Each does nothing when
// its service is not in the scene (a lot built without screens or sounds, as in tests).
struct PlayServices {
  // The in-level screen is the top panel.
  static bool IsHomePageOnTop();
  static void ShowExpression(bool win, Car& car);
  // False when the screen cannot be shown (its template is missing or broken).
  static bool Push(UIPanelType type);
  // The win screen; when it cannot be shown, straight on to the next level, so that a win
  // never leaves the player before a finished lot with nothing to tap.
  static void ShowWinPage();
  // Builds the level the progress is at and shows the in-level screen alone, as leaving the
  // win screen does.
  static void GoOnToNextLevel();
  static void PlaySound(SoundType sound);

  // Where a world point shows on screen through the main camera, in pixels.
  static engine::Vec2 ScreenPointOf(engine::Scene& scene, const engine::Vec3& world);
  // A screen point as the anchored position of a widget pinned to the middle of a panel
  // that covers the root canvas: canvas units from the canvas centre.
  static engine::Vec2 CanvasPointOf(engine::Scene& scene, engine::Vec2 screen);
};
