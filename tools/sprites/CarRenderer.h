#pragma once

#include "Canvas.h"
#include "CarSkin.h"

// Renders a skin's toy car seen from above at a slant, the way the lot's camera sees it, by
// sphere-tracing a distance-field model of it. The picture has a transparent background, a
// contact shadow under the wheels and a dark sticker outline that matches the screen sprites.
class CarRenderer {
 public:
  static Canvas Render(const CarSkin& skin, int width, int height);
};
