#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TemplateSet.h"

// The nine environment themes, "Scene/<n>/map_<n>/<k>" for n 1 to 9 (city, beach, snow,
// forest, desert, night, harbour, autumn, candy, as the theme pictures show them) and k 1 to
// 3. The lot places piece 1 at (2.5 - A, 0, 4 - B) and pieces 2 and 3 at (2.5 - A, 0,
// B - 2.5), A and B being the lot's half width and depth; the road's outer edge lies 5.5 to
// the west of both. Piece 1 holds the barrier across the west road and the scenery along
// the west and south; piece 2 the scenery along the north; piece 3 the theme's ground (and
// its sea). The camera looks down too steeply to see a horizon, so none is built: hills far
// off only ever poked into a corner of a wide window as a stray shape. Everything stands beyond the
// road, and nothing has a collider.
class ThemeTemplates {
 public:
  static constexpr int kThemeCount = 9;

  // A scenery item: its name, and a fixed variation 0 to 1.
  using Maker = std::function<Node(const std::string& name, float size)>;

  struct Theme {
    std::string name;
    unsigned ground;
    bool water;  // a sea along the north
    Maker first;
    Maker second;
  };

  static void AddAll(TemplateSet& set);
  static const std::vector<Theme>& Themes();

  static Node WestAndSouth(const Theme& theme);
  static Node North(const Theme& theme);
  static Node Surroundings(const Theme& theme);

 private:
  struct Spot {
    float x;
    float z;
  };
  static Node Scatter(const std::string& name, const Theme& theme, const std::vector<Spot>& spots);
  static std::vector<Spot> Row(float fromX, float toX, float z, float step);
  static std::vector<Spot> Column(float x, float fromZ, float toZ, float step);
};
