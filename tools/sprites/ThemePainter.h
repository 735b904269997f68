#pragma once

#include "Canvas.h"

// Landscape thumbnails of the nine environment themes, indexed like the saved theme array:
// 0 city, 1 beach, 2 snow, 3 forest, 4 desert, 5 night, 6 harbour, 7 autumn, 8 candy.
class ThemePainter {
 public:
  static constexpr int kThemeCount = 9;

  // The bright picture of a theme at any size; the layout stretches to the width.
  static Canvas Draw(int theme, int width, int height);
  // The same picture dimmed under a padlock: a theme still being earned.
  static Canvas DrawLocked(int theme, int width, int height);
};
