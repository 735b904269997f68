// House 1: a log cabin that becomes a farmhouse with a windmill; its annex is the farmyard
// (a vegetable field, a barn and a silo).
#include <cmath>
#include <glm/trigonometric.hpp>

#include "ArtKit.h"
#include "HouseDesign.h"
#include "Palette.h"

namespace {

using namespace kit;
namespace p = palette;

// Darker stripes across a log wall's front, standing for the logs.
void LogStripes(Model& m, vec3 ground, vec3 wall) {
  // For a wall 1.4 high the stripes sit at 0.25, 0.6, 0.95 and 1.3. Each is 0.05 deep and centred
  // 0.02 before the wall, so it sinks in slightly and stands out by 0.045.
  for (float y = 0.25f; y < wall.y; y += 0.35f)
    m.Box(ground + vec3(0, y, -wall.z * 0.5f - 0.02f), vec3(wall.x + 0.1f, 0.08f, 0.05f),
          p::kDarkWood);
}

void Cabin(Model& m, vec3 at) {
  Slab(m, at, vec2(3.0f, 2.6f), 0.12f, p::kDarkStone);
  const vec3 wall(2.4f, 1.4f, 2.0f);
  GabledBlock(m, at + vec3(0, 0.12f, 0), wall, 0.95f, p::kWood, p::kRoofBlue);
  LogStripes(m, at + vec3(0, 0.12f, 0), wall);
  // The wall's front is at -1.0 and the stripes reach -1.045, so the door and the window are set
  // at -1.05, just before them.
  Door(m, at.x - 0.4f, at.z - 1.05f, at.y + 0.12f, p::kDarkWood);
  Window(m, at.x + 0.6f, at.y + 0.95f, at.z - 1.05f, vec2(0.45f, 0.4f));
}

Model LogCabin() {
  Model m;
  Cabin(m, vec3(0));
  return m;
}

Model Homestead() {
  Model m;
  // Moves the cabin aside for the lean-to: its right wall now ends at -0.4 + 1.2 = 0.8, where the
  // lean-to begins at 1.35 - 0.55 = 0.8.
  Cabin(m, vec3(-0.4f, 0, 0));
  m.Box(vec3(1.35f, 0.6f, 0.1f), vec3(1.1f, 1.2f, 1.6f), p::kPlank);
  // The negative turn about z lowers the outer edge, so the roof slopes away from the cabin.
  m.Box(vec3(1.45f, 1.3f, 0.1f), vec3(1.4f, 0.1f, 1.9f), p::kRoofBlue).rotation = vec3(0, 0, -15);
  m.Cylinder(vec3(1.3f, 0.35f, -1.1f), vec3(0.5f, 0.7f, 0.5f), p::kDarkWood);
  return m;
}

// The base of stages 2, 3 and 4: WingedFarm calls this and Windmill calls WingedFarm, so a change
// here shows in all three.
void Farmhouse(Model& m) {
  Slab(m, vec3(0), vec2(4.6f, 3.2f), 0.15f, p::kDarkStone);
  GabledBlock(m, vec3(0, 0.15f, 0.2f), vec3(3.6f, 1.8f, 2.4f), 1.2f, p::kWhite, p::kRoofBlue);
  Door(m, 0.0f, -1.0f, 0.15f);
  for (float x : {-1.1f, 1.1f}) Window(m, x, 1.1f, -1.0f);
  Slab(m, vec3(0, 0.15f, -1.45f), vec2(3.6f, 0.8f), 0.08f, p::kPlank);
  for (float x : {-1.7f, -0.6f, 0.6f, 1.7f})
    m.Box(vec3(x, 0.95f, -1.75f), vec3(0.1f, 1.5f, 0.1f), p::kWhite);
  m.Box(vec3(0, 1.75f, -1.45f), vec3(3.8f, 0.1f, 0.9f), p::kRoofBlue).rotation = vec3(-14, 0, 0);
  Chimney(m, vec3(1.2f, 2.4f, 0.8f), 0.9f, p::kStone);
}

Model Farm() {
  Model m;
  Farmhouse(m);
  return m;
}

void WingedFarm(Model& m) {
  Farmhouse(m);
  // The wing spans x -3.3 to -1.7 and the main wall ends at -1.8, so they overlap by 0.1 and leave
  // no gap. Its front is at 0.4 - 1.2 = -0.8, where both windows go.
  GabledBlock(m, vec3(-2.5f, 0.15f, 0.4f), vec3(1.6f, 2.8f, 2.4f), 1.0f, p::kCream, p::kRoofBlue,
              true);
  Window(m, -2.5f, 2.3f, -0.8f, vec2(0.45f, 0.5f));
  Window(m, -2.5f, 1.0f, -0.8f, vec2(0.45f, 0.5f));
}

Model FarmWing() {
  Model m;
  WingedFarm(m);
  return m;
}

Model Windmill() {
  Model m;
  WingedFarm(m);
  const vec3 tower(2.0f, 0.15f, 1.6f);
  m.Cylinder(tower + vec3(0, 1.9f, 0), vec3(1.3f, 3.8f, 1.3f), p::kCream);
  m.Cone(tower + vec3(0, 4.3f, 0), vec3(1.6f, 1.0f, 1.6f), p::kBarnRed);
  // The hub sits 0.85 before the tower's axis. The tower is 1.3 across, so the sails turn clear of
  // its wall.
  Model& blades = m.AddGroup("Blades", tower + vec3(0, 3.7f, -0.85f));
  blades.Sphere(vec3(0), vec3(0.3f), p::kDarkWood);
  for (int i = 0; i < 4; ++i) {
    // The sail is first made at the hub and then moved through the returned reference, which must
    // be done before the next part is added. For i = 1 the centre goes to x 0.95, y 0, and the
    // turn of -90 degrees points the sail along +x. Being 1.7 long, it reaches from 0.1 to 1.8
    // from the hub.
    Part& sail = blades.Box(vec3(0), vec3(0.36f, 1.7f, 0.05f), p::kFabric);
    const float a = glm::radians(90.0f * i);
    sail.position = vec3(std::sin(a) * 0.95f, std::cos(a) * 0.95f, -0.05f);
    sail.rotation = vec3(0, 0, -90.0f * i);
  }
  // The sails lie in the plane of x and y, so they spin about z. The path must match the group's
  // name.
  m.clip = SpinClip("Blades", vec3(0, 0, 1), 5.0f);
  return m;
}

Model Field() {
  Model m;
  m.position = vec3(4.6f, 0, -1.4f);
  Slab(m, vec3(0), vec2(2.6f, 2.4f), 0.1f, p::kSoil);
  // Sixteen bushes 0.6 apart in x and 0.57 in z, standing on the 0.1 thick soil; the colour
  // alternates by row.
  for (int row = 0; row < 4; ++row)
    for (int i = 0; i < 4; ++i)
      Bush(m, vec3(-0.9f + 0.6f * i, 0.1f, -0.85f + 0.57f * row), 0.32f,
           row % 2 ? p::kLeaf : p::kDarkLeaf);
  Fence(m, vec3(-1.35f, 0, -1.3f), vec3(1.35f, 0, -1.3f), 5, p::kPlank);
  return m;
}

Model Barn() {
  Model m;
  m.position = vec3(4.7f, 0, 1.5f);
  GabledBlock(m, vec3(0), vec3(2.0f, 1.8f, 2.0f), 1.1f, p::kBarnRed, p::kDarkStone, true);
  // The door is built in layers before the wall front at -1.0. Their faces end at -1.055, -1.08
  // and -1.105, so no two share a plane, where they would flicker.
  m.Box(vec3(0, 0.7f, -1.03f), vec3(1.0f, 1.4f, 0.05f), p::kWhite);
  m.Box(vec3(0, 0.7f, -1.06f), vec3(0.8f, 1.2f, 0.04f), p::kBarnRed);
  m.Box(vec3(0, 0.7f, -1.09f), vec3(1.1f, 0.08f, 0.03f), p::kWhite).rotation = vec3(0, 0, 48);
  m.Box(vec3(0, 2.2f, -1.03f), vec3(0.45f, 0.45f, 0.05f), p::kWhite);
  return m;
}

Model Silo() {
  Model m;
  m.position = vec3(6.0f, 0, 3.2f);
  m.Cylinder(vec3(0, 1.5f, 0), vec3(1.0f, 3.0f, 1.0f), p::kMetal);
  for (float y : {0.8f, 1.6f, 2.4f})
    m.Cylinder(vec3(0, y, 0), vec3(1.04f, 0.06f, 1.04f), p::kWhite);
  // The cylinder ends at y 3.0 and the sphere is centred there, so its lower half is hidden and a
  // dome 0.4 high remains.
  m.Sphere(vec3(0, 3.0f, 0), vec3(1.0f, 0.8f, 1.0f), p::kBarnRed);
  return m;
}

Model Haystack() {
  Model m;
  m.position = vec3(-4.6f, 0, -1.5f);
  // Turned 90 degrees about x, the cylinder lies on its side. Its centre is at 0.4, half its
  // width, so it rests on the ground.
  m.Cylinder(vec3(-0.35f, 0.4f, 0), vec3(0.8f, 0.8f, 0.8f), p::kHay).rotation = vec3(90, 0, 0);
  m.Cylinder(vec3(0.5f, 0.4f, 0.1f), vec3(0.8f, 0.8f, 0.8f), p::kHay).rotation = vec3(90, 20, 0);
  m.Cylinder(vec3(0.05f, 1.05f, 0.05f), vec3(0.8f, 0.8f, 0.8f), p::kButter).rotation =
      vec3(90, 10, 0);
  return m;
}

Model Scarecrow() {
  Model m;
  m.position = vec3(-5.3f, 0, 1.9f);
  m.Box(vec3(0, 0.8f, 0), vec3(0.1f, 1.6f, 0.1f), p::kWood);
  m.Box(vec3(0, 1.25f, 0), vec3(1.2f, 0.1f, 0.1f), p::kWood);
  m.Box(vec3(0, 1.1f, 0), vec3(0.55f, 0.6f, 0.3f), p::kFlagRed);
  m.Sphere(vec3(0, 1.65f, 0), vec3(0.38f), p::kHay);
  m.Cone(vec3(0, 1.95f, 0), vec3(0.6f, 0.35f, 0.6f), p::kDarkWood);
  return m;
}

Model Well() {
  Model m;
  m.position = vec3(-4.3f, 0, 0.1f);
  m.Cylinder(vec3(0, 0.35f, 0), vec3(1.1f, 0.7f, 1.1f), p::kStone);
  m.Cylinder(vec3(0, 0.66f, 0), vec3(0.8f, 0.06f, 0.8f), p::kSea);
  for (float x : {-0.5f, 0.5f}) m.Box(vec3(x, 1.0f, 0), vec3(0.1f, 1.3f, 0.1f), p::kWood);
  Roof(m, vec3(0, 1.8f, 0), vec3(1.4f, 0.5f, 1.0f), p::kRoofBlue);
  m.Cylinder(vec3(0, 1.25f, 0), vec3(0.12f, 0.9f, 0.12f), p::kDarkWood).rotation = vec3(0, 0, 90);
  return m;
}

Model AppleTree() {
  Model m;
  m.position = vec3(-3.7f, 0, -3.3f);
  Tree(m, vec3(0), 1.1f);
  // Five apples 72 degrees apart on a ring of radius 0.5, at heights of 1.25 and 1.5 in turn.
  for (int i = 0; i < 5; ++i) {
    const float a = glm::radians(72.0f * i + 20.0f);
    m.Sphere(vec3(std::cos(a) * 0.5f, 1.25f + 0.25f * (i % 2), -std::sin(a) * 0.5f), vec3(0.16f),
             p::kFlagRed);
  }
  return m;
}

}  // namespace

HouseDesign FarmDesign() {
  HouseDesign d;
  d.title = "farm";
  // These models carry no names; HouseWriter::Write gives them theirs from the list and the index.
  // Check requires five stages here, and as many annex stages and side items as the economy has.
  d.stages = {LogCabin(), Homestead(), Farm(), FarmWing(), Windmill()};
  d.annex = {Field(), Barn(), Silo()};
  d.sideItems = {Haystack(), Scarecrow(), Well(), AppleTree()};
  return d;
}
