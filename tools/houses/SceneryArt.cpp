// What surrounds the houses: the marker of an unbuilt plot and the island in the sea.
#include <algorithm>

#include "ArtKit.h"
#include "HouseDesign.h"
#include "Palette.h"

namespace {

using namespace kit;
namespace p = palette;

// The island's extent around the row of houses, in x beyond the outer houses and in z.
constexpr float kShoreBeyond = 9.0f;
constexpr float kIslandDepth = 20.0f;

}  // namespace

Model UnbuiltMarker() {
  Model m;
  m.name = "Unbuilt";
  Slab(m, vec3(0), vec2(4.4f, 3.4f), 0.08f, p::kSoil);
  for (float x : {-2.1f, 2.1f})
    for (float z : {-1.6f, 1.6f}) m.Box(vec3(x, 0.3f, z), vec3(0.1f, 0.6f, 0.1f), p::kPlank);
  // Each tape is as long as the distance between post centres (4.2 and 3.2), so its ends sit
  // inside the posts.
  m.Box(vec3(0, 0.45f, -1.6f), vec3(4.2f, 0.04f, 0.04f), p::kFlagRed);
  m.Box(vec3(0, 0.45f, 1.6f), vec3(4.2f, 0.04f, 0.04f), p::kFlagRed);
  m.Box(vec3(-2.1f, 0.45f, 0), vec3(0.04f, 0.04f, 3.2f), p::kFlagRed);
  m.Box(vec3(2.1f, 0.45f, 0), vec3(0.04f, 0.04f, 3.2f), p::kFlagRed);
  // The sign.
  m.Box(vec3(-1.2f, 0.7f, -1.9f), vec3(0.12f, 1.4f, 0.12f), p::kWood);
  m.Rounded(vec3(-1.2f, 1.35f, -1.97f), vec3(1.3f, 0.7f, 0.08f), p::kYellow, 0.08f);
  // Two crossed bars form a plus sign. The board's front is at z -2.01 and the bars start at
  // -2.015, just clear of it.
  m.Box(vec3(-1.2f, 1.35f, -2.03f), vec3(0.5f, 0.12f, 0.03f), p::kDarkWood);
  m.Box(vec3(-1.2f, 1.35f, -2.03f), vec3(0.12f, 0.45f, 0.03f), p::kDarkWood);
  // Planks and a crate waiting for the builders.
  for (int i = 0; i < 3; ++i)
    m.Box(vec3(0.9f, 0.13f + 0.1f * i, 0.3f + 0.05f * i), vec3(1.8f, 0.1f, 0.35f), p::kPlank)
        .rotation = vec3(0, 8.0f * i, 0);
  m.Box(vec3(0.2f, 0.3f, 1.0f), vec3(0.6f), p::kWood);
  m.Cone(vec3(-0.6f, 0.3f, 0.8f), vec3(0.5f, 0.5f, 0.5f), p::kRoofOrange);
  return m;
}

// houseX must hold at least one position, as the smallest and largest are read unchecked. It
// should also run in order along x, because the rocks and bushes go between neighbouring entries.
Model Island(const std::vector<float>& houseX) {
  Model m;
  m.name = "Island";
  const auto [low, high] = std::minmax_element(houseX.begin(), houseX.end());
  const float centre = (*low + *high) * 0.5f;
  // Houses at 0, 14 and 28 give a centre of 14 and a length of 28 + 18 = 46.
  const float length = *high - *low + 2.0f * kShoreBeyond;
  // The layers overlap but their tops differ: sea at -0.5, wet sand at -0.07, sand at 0 and grass
  // at 0.01. Keep them apart when changing a height, or two surfaces would share a plane.
  m.Box(vec3(centre, -0.55f, 0), vec3(length * 6.0f, 0.1f, kIslandDepth * 12.0f), p::kSea);
  m.Cylinder(vec3(centre, -0.32f, 0.5f), vec3(length + 3.0f, 0.5f, kIslandDepth + 3.0f),
             p::kWetSand);
  m.Cylinder(vec3(centre, -0.2f, 0.5f), vec3(length, 0.4f, kIslandDepth), p::kSand);
  for (float x : houseX) {
    m.Cylinder(vec3(x, -0.02f, 0.3f), vec3(12.5f, 0.06f, 9.5f), p::kGrass);
    Tree(m, vec3(x - 3.0f, 0, 4.6f), 1.2f);
    Tree(m, vec3(x + 2.6f, 0, 4.9f), 0.9f);
  }
  // Starts at the second house, so a single house gets no rock or bush here.
  for (size_t i = 1; i < houseX.size(); ++i) {
    const float between = (houseX[i - 1] + houseX[i]) * 0.5f;
    Rock(m, vec3(between, 0, -4.2f), 0.7f);
    Bush(m, vec3(between + 0.4f, 0, 3.2f), 0.9f, p::kDarkLeaf);
  }
  // These stand 6.5 to 7.5 beyond the outer houses, within the 9 units of shore.
  Palm(m, vec3(*low - 6.5f, 0, -1.5f), 1.3f, -10.0f);
  Palm(m, vec3(*high + 6.5f, 0, 0.5f), 1.2f, 12.0f);
  Rock(m, vec3(*low - 7.5f, 0, 2.5f), 1.1f);
  Rock(m, vec3(*high + 7.0f, 0, -3.0f), 0.9f);
  return m;
}
