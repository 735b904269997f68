#include "ThemeTemplates.h"

#include <cmath>
#include <vector>

#include "Parts.h"
#include "ThemeProps.h"

namespace {

// A fixed variation per item, so the same file comes out of every run.
float Variation(int i) {
  const float v = std::sin(static_cast<float>(i) * 12.9898f) * 43758.5453f;
  // Subtracting the floor also brings negative products into range: -2.25 gives 0.75.
  return v - std::floor(v);
}

using Theme = ThemeTemplates::Theme;
using P = ThemeProps;

// The order is part of the output, since a theme's index decides its folder number. Where a maker
// tests s > 0.5 and also passes s on, colour and size go together: in the city the taller
// buildings take the first colour.
std::vector<Theme> MakeThemes() {
  return {
      {"City", 0x8c9196, false,
       [](const std::string& n, float s) {
         return P::Building(n, s > 0.5f ? 0xd9c7a7 : 0xb8c4cf, false, s);
       },
       [](const std::string& n, float) { return P::Lamp(n, false); }},
      {"Beach", 0xf0d9a0, true, [](const std::string& n, float s) { return P::Palm(n, s); },
       [](const std::string& n, float s) {
         return P::Umbrella(n, s > 0.5f ? 0xff4d6d : 0x2f7de1);
       }},
      {"Snow", 0xeef4f8, false,
       [](const std::string& n, float s) { return P::Pine(n, 0x2f6b4a, true, s); },
       [](const std::string& n, float) { return P::Snowman(n); }},
      {"Forest", 0x4f8f3a, false,
       [](const std::string& n, float s) { return P::RoundTree(n, 0x3f9e4a, s); },
       [](const std::string& n, float s) { return P::Pine(n, 0x2f6b4a, false, s); }},
      {"Desert", 0xe2b56b, false, [](const std::string& n, float s) { return P::Cactus(n, s); },
       [](const std::string& n, float s) { return P::Rock(n, 0xb07a4a, s); }},
      {"Night", 0x2b3040, false,
       [](const std::string& n, float s) { return P::Building(n, 0x3a4058, true, s); },
       [](const std::string& n, float) { return P::Lamp(n, true); }},
      {"Harbour", 0x9aa3a8, true,
       [](const std::string& n, float s) {
         return P::Container(n, s > 0.5f ? 0xd8322c : 0x2f7de1);
       },
       [](const std::string& n, float) { return P::Container(n, 0x3fae3a); }},
      {"Autumn", 0xa3b04a, false,
       [](const std::string& n, float s) {
         return P::RoundTree(n, s > 0.5f ? 0xe07b2a : 0xd9a53a, s);
       },
       [](const std::string& n, float) { return P::HayBale(n); }},
      {"Candy", 0xf29cc4, false,
       [](const std::string& n, float s) {
         return P::Lollipop(n, s > 0.5f ? 0xff4d9a : 0x6fd3ff, s);
       },
       [](const std::string& n, float s) {
         return P::Gumdrop(n, s > 0.5f ? 0x9b5de5 : 0x7bd389, s);
       }},
  };
}

// Local coordinates of both anchors: the road's outer edge is 5.5 to the west; piece 1's
// anchor is 7 north of the bottom road's outer edge, pieces 2 and 3 lie 5.5 south of the top
// road's outer edge.
constexpr float kWestOfRoad = -8.0f;
constexpr float kSouthOfRoad = -9.5f;
constexpr float kNorthOfRoad = 8.0f;
constexpr float kGatePost = -6.1f;
// Cars leave through the exit heading north and run on out of view along the west road's
// line, which lies about 3.75 east of the north piece's anchor on every lot size: no item
// stands within a car's half width plus an item's of it.
constexpr float kRunOutX = -3.75f;
constexpr float kRunOutClearance = 3.0f;
// Items turn by whole quarters, so buildings and containers line up with the lot's grid.
constexpr float kQuarterTurn = 90.0f;

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid for
// callers.
const std::vector<ThemeTemplates::Theme>& ThemeTemplates::Themes() {
  static const std::vector<Theme> themes = MakeThemes();
  return themes;
}

std::vector<ThemeTemplates::Spot> ThemeTemplates::Row(float fromX, float toX, float z, float step) {
  std::vector<Spot> spots;
  // The end is included when a step lands on it: -4 to 20 by 4 gives seven spots. The step must be
  // positive or the loop never ends, and a start past the end gives none.
  for (float x = fromX; x <= toX; x += step) spots.push_back({x, z});
  return spots;
}

std::vector<ThemeTemplates::Spot> ThemeTemplates::Column(float x, float fromZ, float toZ,
                                                         float step) {
  std::vector<Spot> spots;
  for (float z = fromZ; z <= toZ; z += step) spots.push_back({x, z});
  return spots;
}

Node ThemeTemplates::Scatter(const std::string& name, const Theme& theme,
                             const std::vector<Spot>& spots) {
  Node root(name);
  for (size_t i = 0; i < spots.size(); ++i) {
    // The factor 31 exceeds the number of spots in either piece, so names of different lengths
    // draw from separate seed ranges; names of equal length share the same variations.
    const float v = Variation(static_cast<int>(i) + static_cast<int>(name.size()) * 31);
    const std::string itemName = "Item" + std::to_string(i);
    Node item = (i % 2 == 0 ? theme.first : theme.second)(itemName, v);
    // One value drives every shift and turn: v = 0.8 moves the item 0.3 along x and -0.18 along z,
    // and turns it floor(3.2) = 3 quarters, 270 degrees.
    item.Position({spots[i].x + (v - 0.5f), 0, spots[i].z + (0.5f - v) * 0.6f})
        .Rotation({0, kQuarterTurn * std::floor(v * 4.0f), 0});
    root.Child(item);
  }
  return root;
}

Node ThemeTemplates::WestAndSouth(const Theme& theme) {
  // Six spots on the west, then seven on the south. The column already covers the corner, so the
  // row starts at x = -4. Scatter's alternation runs on across the join.
  std::vector<Spot> spots = Column(kWestOfRoad, -9.0f, 6.0f, 3.0f);
  const std::vector<Spot> south = Row(-4.0f, 20.0f, kSouthOfRoad, 4.0f);
  spots.insert(spots.end(), south.begin(), south.end());
  Node piece = Scatter(theme.name + "WestAndSouth", theme, spots);
  Node gate = ThemeProps::Gate();
  // Added after Scatter so that the gate gets no shift or turn; its post stands 0.6 outside the
  // road's edge and the arm reaches in over the road.
  gate.Position({kGatePost, 0, 0});
  piece.Child(gate);
  return piece;
}

Node ThemeTemplates::North(const Theme& theme) {
  std::vector<Spot> spots = Row(-8.0f, 20.0f, kNorthOfRoad, 4.0f);
  std::erase_if(spots,
                [](const Spot& spot) { return std::abs(spot.x - kRunOutX) < kRunOutClearance; });
  const std::vector<Spot> west = Column(kWestOfRoad, -6.0f, 3.0f, 3.0f);
  spots.insert(spots.end(), west.begin(), west.end());
  return Scatter(theme.name + "North", theme, spots);
}

Node ThemeTemplates::Surroundings(const Theme& theme) {
  Node piece(theme.name + "Surroundings");
  // Wide enough for the largest lot; a little below the lot's own ground.
  piece.Child(
      Parts::Box("Ground", {160.0f, 0.02f, 160.0f}, Hex(theme.ground), {10.0f, -0.03f, -10.0f}));
  // The sea covers z = 15 to 65, behind the northern scenery, and lies 0.01 higher than the ground
  // so that the ground doesn't cover it.
  if (theme.water)
    piece.Child(Parts::Box("Sea", {160.0f, 0.02f, 50.0f}, Hex(0x3f8fd2), {10.0f, -0.02f, 40.0f}));
  return piece;
}

void ThemeTemplates::AddAll(TemplateSet& set) {
  const std::vector<Theme>& themes = Themes();
  for (size_t i = 0; i < themes.size(); ++i) {
    // Folders count from 1 while the table counts from 0: the first theme's pieces go to
    // Scene/1/map_1/1 to 3.
    const std::string n = std::to_string(i + 1);
    const std::string folder = "Scene/" + n + "/map_" + n + "/";
    set.AddTemplate(folder + "1", WestAndSouth(themes[i]));
    set.AddTemplate(folder + "2", North(themes[i]));
    set.AddTemplate(folder + "3", Surroundings(themes[i]));
  }
}
