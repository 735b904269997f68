#pragma once

#include <string>
#include <vector>

// What the game keeps beyond one scene and one runtime: the bridge's single instances, the
// day the sign-in page passes to the shop, the selected car, the house camera and drawer, the
// house configuration, and the components' Instance pointers. A process that runs the game more
// than once (the monkey, the tests) resets them between two runs, so nothing of one run reaches
// the next. A static added to the game joins their list (GameStatics.cpp).
class GameStatics {
 public:
  // Puts every one back as a fresh process has it. Call it with no runtime alive: the
  // components' Instance pointers are forgotten, not their objects destroyed.
  static void Reset();

  // The names of those that are not as a fresh process has them; empty when all are.
  static std::vector<std::string> Leftovers();
};
