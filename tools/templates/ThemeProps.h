#pragma once

#include <string>

#include "Node.h"

// Scenery for the themes, each standing on the ground at its object's origin. No piece of
// scenery has a collider: the cars' measuring rays and contacts must meet only the lot.
class ThemeProps {
 public:
  // size: 0 to 1, a fixed per-item variation of height and girth.
  static Node RoundTree(const std::string& name, unsigned crown, float size);
  static Node Pine(const std::string& name, unsigned needles, bool snowy, float size);
  static Node Palm(const std::string& name, float size);
  static Node Building(const std::string& name, unsigned wall, bool litWindows, float size);
  static Node Lamp(const std::string& name, bool lit);
  static Node Umbrella(const std::string& name, unsigned canopy);
  static Node Snowman(const std::string& name);
  static Node Cactus(const std::string& name, float size);
  static Node Rock(const std::string& name, unsigned stone, float size);
  static Node Container(const std::string& name, unsigned paint);
  static Node HayBale(const std::string& name);
  static Node Lollipop(const std::string& name, unsigned candy, float size);
  static Node Gumdrop(const std::string& name, unsigned candy, float size);
  // The exit's barrier: a post with a blinking lamp (the piece's animation player) and the
  // arm, which lies across the road along +x when closed and stands up when open.
  static Node Gate();
};
